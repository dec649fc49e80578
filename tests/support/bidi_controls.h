// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode's bidirectional controls as UTF-8 and as the escapes they are shown as, and their
// neighbours, which are shown as they are: for the tests of every way of showing outside text.
#pragma once

#include <string>

namespace mindwell::testing {

inline const std::string kEveryBidiControl =
    "\xD8\x9C"                                                      // U+061C
    "\xE2\x80\x8E\xE2\x80\x8F"                                      // U+200E, U+200F
    "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE"  // U+202A to U+202E
    "\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9";             // U+2066 to U+2069
inline const std::string kEveryBidiControlEscaped =
    R"(\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069)";
// U+061B, U+200D, U+202F, U+2065 and U+206A: on either side of the controls, but none.
inline const std::string kBidiControlNeighbours =
    "\xD8\x9B\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA";

}  // namespace mindwell::testing
