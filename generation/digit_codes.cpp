// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "digit_codes.h"

#include <array>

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

std::optional<std::string_view> DigitCode(Number number) {
    if (number < 0 || number >= static_cast<Number>(kDigitCodes.size())) return std::nullopt;
    return kDigitCodes[static_cast<std::size_t>(number)];
}

}  // namespace mindwell
