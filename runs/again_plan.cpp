// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "again_plan.h"

#include "report_seeds.h"
#include "xoshiro256.h"

namespace mindwell::runs {
namespace {

// Sets the rolls-again sequence apart from the list's own ("AGAINRUN" in ASCII).
constexpr std::uint64_t kAgainStream = 0x414741494E52554EULL;

}  // namespace

AgainPlan::AgainPlan(std::uint64_t listSeed, const std::vector<std::uint64_t>& places) {
    std::uint64_t state = listSeed ^ kAgainStream;
    ReportSeeds seeds(SplitMix64(state));
    for (const std::uint64_t place : places) {
        RunLabel& label = labels_[place];
        label.seed = seeds.Next();
        label.count += 1;
        label.run = label.count;
    }
}

RunLabel AgainPlan::LabelFor(std::uint64_t place, const RunLabel& first) const {
    const auto found = labels_.find(place);
    return found == labels_.end() ? first : found->second;
}

}  // namespace mindwell::runs
