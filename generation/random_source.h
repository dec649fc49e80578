// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where every roll's randomness comes from: uniform values in [0, 1), and a reseed.
#pragma once

#include <cstdint>

namespace mindwell {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next uniform value R, 0 <= R < 1.
    virtual double Next() = 0;
    virtual void Reseed() = 0;
};

// The top 53 bits of a 64-bit word as a double in [0, 1): exact, and the same on every platform.
constexpr double UnitFromBits(std::uint64_t bits) {
    return static_cast<double>(bits >> 11U) * 0x1.0p-53;
}

}  // namespace mindwell
