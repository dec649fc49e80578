// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock_seed.h"

#include <chrono>

#include "xoshiro256.h"

namespace mindwell {

std::uint64_t ClockSeed() {
    auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return SplitMix64(ticks);
}

}  // namespace mindwell
