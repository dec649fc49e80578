// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A source whose whole sequence, reseeds included, follows from one 64-bit seed.
#pragma once

#include <cstdint>

#include "random_source.h"
#include "xoshiro256.h"

namespace mindwell {

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : seed_(seed), engine_(seed) {}
    double Next() override { return UnitFromBits(engine_()); }
    // The n-th reseed starts the sequence derived from the seed and n.
    void Reseed() override;

private:
    std::uint64_t seed_;
    std::uint64_t reseeds_ = 0;
    Xoshiro256 engine_;
};

}  // namespace mindwell
