// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_rules.h"

namespace mindwell::lists {

// Tab through carriage return are the codes 9 to 13: tab, line feed, vertical tab, form feed and
// carriage return.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Continuation bytes have the top bits 10; an ASCII byte or a lead byte with any other pattern
// starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::string_view WithoutByteOrderMark(std::string_view line) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Only one mark is taken off; a second one right after it stays in the text.
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    return line;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::string> GivenText(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) return std::nullopt;
    return std::string(trimmed);
}

bool IsBlankOrComment(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

}  // namespace mindwell::lists
