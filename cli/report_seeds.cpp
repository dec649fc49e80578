// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_seeds.h"

#include <chrono>

#include "xoshiro256.h"

namespace mindwell::cli {

// Returns the seed already held and only then draws the next one from mixer_ through SplitMix64,
// so the first call gives next_ as it was first set.
std::uint64_t ReportSeeds::Next() {
    const std::uint64_t seed = next_;
    next_ = SplitMix64(mixer_);
    return seed;
}

// The clock's raw tick count, mixed through SplitMix64 before use.
std::uint64_t ClockSeed() {
    auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return SplitMix64(ticks);
}

}  // namespace mindwell::cli
