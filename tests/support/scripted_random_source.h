// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that plays given dice, so a test states exactly which dice fell. A script that
// does not fit its run fails the test that plays it (script_fault.h) and never throws, as the
// run may be inside the window's event handling.
#pragma once

#include <cstddef>
#include <vector>

#include "random_source.h"

namespace mindwell {

// Draw(n) is to give `value`.
struct Die {
    int n = 0;
    int value = 0;
    friend bool operator==(const Die&, const Die&) = default;
};

class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    // A die whose value is not 0 to n - 1 fails the test, and the script holds no dice.
    explicit ScriptedRandomSource(std::vector<Die> dice);

    // Starts a new script: what was left of the old one and its record of reseeds are dropped.
    void Play(std::vector<Die> dice);

    // The value that makes Draw(n) give the next die. Once every die has been played, a run that
    // reads one draw too many fails the test, and goes on with dice that show their middle face.
    double Next() override;
    void Reseed() override { reseedsAt_.push_back(played_); }

    std::size_t Remaining() const { return dice_.size() - played_; }
    // How many dice had been played at each reseed.
    const std::vector<std::size_t>& ReseedsAt() const { return reseedsAt_; }

private:
    std::vector<Die> dice_;
    std::size_t played_ = 0;
    bool overrun_ = false;
    std::vector<std::size_t> reseedsAt_;
};

}  // namespace mindwell
