#include "scripted_random_source.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace mindwell {

ScriptedRandomSource::ScriptedRandomSource(std::vector<Die> dice) {
    play(std::move(dice));
}

void ScriptedRandomSource::play(std::vector<Die> dice) {
    for (const Die& die : dice) {
        if (die.n < 1 || die.value < 0 || die.value >= die.n) {
            throw std::invalid_argument("a die of " + std::to_string(die.n) + " cannot show " +
                                        std::to_string(die.value));
        }
    }
    dice_ = std::move(dice);
    played_ = 0;
    reseedsAt_.clear();
}

double ScriptedRandomSource::next() {
    if (played_ == dice_.size()) {
        throw std::out_of_range("the run asked for more dice than the script holds (" +
                                std::to_string(dice_.size()) + ")");
    }
    const Die& die = dice_[played_++];
    // The middle of the die's interval, so that R * n lands safely inside [value, value + 1).
    return (die.value + 0.5) / die.n;
}

}  // namespace mindwell
