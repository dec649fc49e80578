// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that plays given rolls, so a test states exactly which rolls fell. A script that
// does not fit its run fails the test that plays it (script_fault.h) and never throws, as the
// run may be inside the window's event handling.
#pragma once

#include <cstddef>
#include <vector>

#include "random_source.h"

namespace mindwell {

// Draw(n) is to give `value`.
struct Roll {
    int n = 0;
    int value = 0;
    friend bool operator==(const Roll&, const Roll&) = default;
};

class ScriptedRandomSource final : public RandomSource {
public:
    ScriptedRandomSource() = default;
    // A roll whose value is not 0 to n - 1 fails the test, and the script holds no rolls.
    explicit ScriptedRandomSource(std::vector<Roll> rolls);

    // Starts a new script: what was left of the old one and its record of reseeds are dropped.
    void Play(std::vector<Roll> rolls);

    // The value that makes Draw(n) give the next roll. Once every roll has been played, a run that
    // reads one draw too many fails the test, and goes on with rolls that show their middle face.
    double Next() override;
    void Reseed() override { reseedsAt_.push_back(played_); }

    std::size_t Remaining() const { return dice_.size() - played_; }
    // How many rolls had been played at each reseed.
    const std::vector<std::size_t>& ReseedsAt() const { return reseedsAt_; }

private:
    std::vector<Roll> dice_;
    std::size_t played_ = 0;
    bool overrun_ = false;
    std::vector<std::size_t> reseedsAt_;
};

}  // namespace mindwell
