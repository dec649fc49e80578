// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// xoshiro256** seeded through SplitMix64: small, fast, fully specified and portable, so a seed
// gives the same sequence on every machine and compiler.
#pragma once

#include <array>
#include <cstdint>

namespace mindwell {

// One step of SplitMix64: advances `state` and returns a well-mixed word.
constexpr std::uint64_t SplitMix64(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

class Xoshiro256 {
public:
    explicit constexpr Xoshiro256(std::uint64_t seed) {
        for (auto& word : state_) {
            word = SplitMix64(seed);
        }
    }

    // Starts from a given state, as the algorithm's published test vectors do.
    static constexpr Xoshiro256 FromState(const std::array<std::uint64_t, 4>& state) {
        Xoshiro256 engine(0);
        engine.state_ = state;
        return engine;
    }

    constexpr std::uint64_t operator()() {
        const std::uint64_t result = Rotl(state_[1] * 5U, 7) * 9U;
        const std::uint64_t t = state_[1] << 17U;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotl(state_[3], 45);
        return result;
    }

private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
        return (x << static_cast<unsigned>(k)) | (x >> static_cast<unsigned>(64 - k));
    }

    std::array<std::uint64_t, 4> state_{};
};

}  // namespace mindwell
