// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a list's text that every layout shares: what a blank is, where a character starts,
// what is cut off around a field, and which lines are no world's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mindwell::lists {

// A space, a tab, a line end, a vertical tab or a form feed: what separates words on a line and
// is cut off around a field.
bool IsBlank(char c);

// Whether the byte starts a character of UTF-8 text: continuation bytes belong to the character
// before them.
bool StartsCharacter(char byte);

// The line without a byte-order mark at its start: files joined one after the other leave one at
// the start of each but the first.
std::string_view WithoutByteOrderMark(std::string_view line);

// Blanks cut off at both ends.
std::string_view Trimmed(std::string_view text);

// A name or hex as a list gives it: trimmed, and nothing when that leaves nothing.
std::optional<std::string> GivenText(std::string_view text);

// Whether a line is blank or a comment: its first character after any blanks is "#". Such lines
// are skipped in every layout of list.
bool IsBlankOrComment(std::string_view line);

}  // namespace mindwell::lists
