// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_random_source.h"

#include <random>

#include "clock_seed.h"

namespace mindwell {
namespace {

// Two device draws fill one 64-bit word, the first in the high half, and the clock seed is mixed
// in by exclusive or.
std::uint64_t StartUpSeed() {
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32U) | device();
    return entropy ^ ClockSeed();
}

}  // namespace

ProgramRandomSource::ProgramRandomSource() : engine_(StartUpSeed()) {}

void ProgramRandomSource::Reseed() {
    // The counter is 1 on the first reseed and mixed through SplitMix64, so two reseeds within one
    // clock tick still differ.
    std::uint64_t counter = ++reseeds_;
    engine_ = Xoshiro256(ClockSeed() ^ SplitMix64(counter));
}

}  // namespace mindwell
