// Digit codes: one character standing for 0 to 16, "0" to "9" then "A" to "G".
#include <array>
#include <string_view>

#include "generator.h"

namespace mindwell {
namespace {

constexpr std::array<std::string_view, 17> kDigitCodes{"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                       "9", "A", "B", "C", "D", "E", "F", "G"};

}  // namespace

std::optional<Number> DigitCodeNumber(std::string_view text) {
    // The codes are single characters in two runs, "0" to "9" and "A" to "G", so the number
    // follows from the character without a search through the table.
    if (text.size() != 1) return std::nullopt;
    const char code = text.front();
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'G') return code - 'A' + 10;
    return std::nullopt;
}

// At most one code can match, so looking the text up gives what trying the table in order gives.
void Generator::ConversionA() {
    if (const std::optional<Number> number = DigitCodeNumber(world_.ConversionDigit)) {
        world_.ConversionNumber = *number;
    }
}

void Generator::ConversionB() {
    const Number number = world_.ConversionNumber;
    if (number >= 0 && number < static_cast<Number>(kDigitCodes.size())) {
        world_.ConversionDigit = kDigitCodes[static_cast<std::size_t>(number)];
    }
}

void Generator::ClampToDigit(Number& field) {
    if (field < 0) {
        field = 0;
    }
    if (field > 10) {
        field = 10;
    }
    world_.ConversionNumber = field;
    ConversionB();
}

}  // namespace mindwell
