// Digit codes: one character standing for 0 to 16, "0" to "9" then "A" to "G".
#include <algorithm>
#include <array>
#include <string_view>

#include "generator.h"

namespace mindwell {
namespace {

constexpr std::array<std::string_view, 17> kDigitCodes{"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                       "9", "A", "B", "C", "D", "E", "F", "G"};

}  // namespace

std::optional<Number> DigitCodeNumber(std::string_view text) {
    const auto* const found = std::find(kDigitCodes.begin(), kDigitCodes.end(), text);
    if (found == kDigitCodes.end()) {
        return std::nullopt;
    }
    return static_cast<Number>(found - kDigitCodes.begin());
}

void Generator::ConversionA() {
    for (std::size_t number = 0; number < kDigitCodes.size(); ++number) {
        if (World.ConversionDigit == kDigitCodes[number]) {
            World.ConversionNumber = static_cast<Number>(number);
        }
    }
}

void Generator::ConversionB() {
    const Number number = World.ConversionNumber;
    if (number >= 0 && number < static_cast<Number>(kDigitCodes.size())) {
        World.ConversionDigit = kDigitCodes[static_cast<std::size_t>(number)];
    }
}

void Generator::ClampToDigit(Number& field) {
    if (field < 0) {
        field = 0;
    }
    if (field > 10) {
        field = 10;
    }
    World.ConversionNumber = field;
    ConversionB();
}

}  // namespace mindwell
