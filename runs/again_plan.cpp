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

// The xor with kAgainStream gives the sequence a start of its own, and each place named takes the
// sequence's next seed in turn.
AgainPlan::AgainPlan(std::uint64_t listSeed, const std::vector<std::uint64_t>& places) {
    std::uint64_t state = listSeed ^ kAgainStream;
    ReportSeeds seeds(SplitMix64(state));
    // A place named again keeps its later seed and raises its count once more: for 2,5,2, place 2
    // ends with the third seed.
    for (const std::uint64_t place : places) {
        RunLabel& label = labels_[place];
        label.seed = seeds.Next();
        label.count += 1;
        label.run = label.count;
    }
}

std::optional<std::vector<std::uint64_t>> ParsePlaces(std::string_view text) {
    std::vector<std::uint64_t> places;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Past the last comma, `comma` is npos, so the substring runs to the end of `text`. A
        // place of 0 fails.
        const auto place = ParseWholeNumber(text.substr(start, comma - start));
        if (!place || *place == 0) return std::nullopt;
        places.push_back(*place);
        if (comma == std::string_view::npos) return places;
        start = comma + 1;
    }
}

RunLabel AgainPlan::LabelFor(std::uint64_t place, const RunLabel& first) const {
    const auto found = labels_.find(place);
    return found == labels_.end() ? first : found->second;
}

}  // namespace mindwell::runs
