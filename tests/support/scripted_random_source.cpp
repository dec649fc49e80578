// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_random_source.h"

#include <algorithm>
#include <string>
#include <utility>

#include "script_fault.h"

namespace mindwell {

ScriptedRandomSource::ScriptedRandomSource(std::vector<Roll> rolls) {
    Play(std::move(rolls));
}

void ScriptedRandomSource::Play(std::vector<Roll> rolls) {
    const auto impossible = std::find_if(rolls.begin(), rolls.end(), [](const Roll& roll) {
        return roll.n < 1 || roll.value < 0 || roll.value >= roll.n;
    });
    if (impossible != rolls.end()) {
        testing::FailScriptedTest("a roll of " + std::to_string(impossible->n) + " cannot show " +
                                  std::to_string(impossible->value));
        rolls.clear();
    }
    dice_ = std::move(rolls);
    played_ = 0;
    overrun_ = false;
    reseedsAt_.clear();
}

double ScriptedRandomSource::Next() {
    if (played_ == dice_.size()) {
        // Told once: the rest of the run's draws only follow from the first too many.
        if (!overrun_) {
            testing::FailScriptedTest("the run asked for more rolls than the script holds (" +
                                      std::to_string(dice_.size()) + ")");
        }
        overrun_ = true;
        return 0.5;
    }
    const Roll& roll = dice_[played_++];
    // The middle of the roll's interval, so that R * n lands safely inside [value, value + 1).
    return (roll.value + 0.5) / roll.n;
}

}  // namespace mindwell
