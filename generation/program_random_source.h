// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's source: starts from an unpredictable state and reseeds from the clock.
#pragma once

#include <cstdint>

#include "random_source.h"
#include "xoshiro256.h"

namespace mindwell {

class ProgramRandomSource final : public RandomSource {
public:
    ProgramRandomSource();
    double Next() override { return UnitFromBits(engine_()); }
    void Reseed() override;

private:
    Xoshiro256 engine_;
    // Counts reseeds, so that two reseeds within one clock tick still start different sequences.
    std::uint64_t reseeds_ = 0;
};

}  // namespace mindwell
