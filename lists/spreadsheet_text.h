// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook's text as its XML holds it. XML cannot hold most control characters, and its readers
// turn a carriage return into a line feed, so a workbook writes such a character as "_x" and four
// hex digits and "_" ("_x001B_" for ESC, "_x000D_" for CR), and writes the "_" of a text that
// holds such a pattern itself as "_x005F_". Both ways, so that every name comes back exactly.
#pragma once

#include <string>
#include <string_view>

namespace mindwell::lists {

// The text with every character XML cannot keep (controls but tab and line feed, U+FFFE, U+FFFF)
// escaped, and the "_" of every "_x" and four hex digits. `text` is UTF-8.
std::string SpreadsheetEscaped(std::string_view text);

// The text with its escapes replaced by what they stand for.
std::string SpreadsheetUnescaped(std::string_view text);

}  // namespace mindwell::lists
