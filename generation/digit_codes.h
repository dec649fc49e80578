// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Digit codes: one character standing for 0 to 16, "0" to "9" then "A" to "G".
#pragma once

#include <optional>
#include <string_view>

#include "world_profile.h"

namespace mindwell {

// The number 0 to 16 that a digit code stands for; nothing for any other text.
std::optional<Number> DigitCodeNumber(std::string_view text);
// The digit code of a number 0 to 16; nothing for any other number.
std::optional<std::string_view> DigitCode(Number number);

}  // namespace mindwell
