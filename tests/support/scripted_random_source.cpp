// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random_source.h"

#include <algorithm>
#include <string>
#include <utility>

#include "script_fault.h"

namespace mindwell {

ScriptedRandomSource::ScriptedRandomSource(std::vector<Die> dice) {
    Play(std::move(dice));
}

void ScriptedRandomSource::Play(std::vector<Die> dice) {
    const auto impossible = std::find_if(dice.begin(), dice.end(), [](const Die& die) {
        return die.n < 1 || die.value < 0 || die.value >= die.n;
    });
    if (impossible != dice.end()) {
        testing::FailScriptedTest("a die of " + std::to_string(impossible->n) + " cannot show " +
                                  std::to_string(impossible->value));
        dice.clear();
    }
    dice_ = std::move(dice);
    played_ = 0;
    overrun_ = false;
    reseedsAt_.clear();
}

double ScriptedRandomSource::Next() {
    if (played_ == dice_.size()) {
        // Told once: the rest of the run's draws only follow from the first too many.
        if (!overrun_) {
            testing::FailScriptedTest("the run asked for more dice than the script holds (" +
                                      std::to_string(dice_.size()) + ")");
        }
        overrun_ = true;
        return 0.5;
    }
    const Die& die = dice_[played_++];
    // The middle of the die's interval, so that R * n lands safely inside [value, value + 1).
    return (die.value + 0.5) / die.n;
}

}  // namespace mindwell
