// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_random_source.h"

#include <chrono>
#include <random>

namespace mindwell {
namespace {

std::uint64_t ClockTicks() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::uint64_t StartUpSeed() {
    std::random_device device;
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32U) | device();
    return entropy ^ ClockTicks();
}

}  // namespace

ProgramRandomSource::ProgramRandomSource() : engine_(StartUpSeed()) {}

void ProgramRandomSource::Reseed() {
    std::uint64_t counter = ++reseeds_;
    engine_ = Xoshiro256(ClockTicks() ^ SplitMix64(counter));
}

}  // namespace mindwell
