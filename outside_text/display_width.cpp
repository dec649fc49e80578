// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_width.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "outside_text.h"

namespace mindwell {
namespace {

// The first and the last code point of a range.
using CodeRange = std::pair<char32_t, char32_t>;

#include "display_width_table.inc"

template <std::size_t N>
bool Holds(const CodeRange (&ranges)[N], char32_t code) {
    // The first range that ends at or after the code point, which holds it if it starts by then.
    const auto* range = std::lower_bound(
        std::begin(ranges), std::end(ranges), code,
        [](const CodeRange& candidate, char32_t wanted) { return candidate.second < wanted; });
    return range != std::end(ranges) && range->first <= code;
}

// The character at byte `at`; a byte that starts no character is one of its own, one column wide.
Utf8Character CharacterAt(std::string_view text, std::size_t at) {
    const Utf8Character decoded = FirstUtf8Character(text.substr(at));
    if (decoded.length != 0) return decoded;
    return {static_cast<std::uint8_t>(text[at]), 1};
}

std::size_t Columns(char32_t code) {
    if (Holds(kZeroWidth, code)) return 0;
    return Holds(kDoubleWidth, code) ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = CharacterAt(text, at);
        width += Columns(character.codePoint);
        at += character.length;
    }
    return width;
}

std::size_t ByteOfColumn(std::string_view text, std::size_t column) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = CharacterAt(text, at);
        const std::size_t columns = Columns(character.codePoint);
        if (width >= column && columns != 0) return at;
        width += columns;
        at += character.length;
    }
    return text.size();
}

std::string_view WithinColumns(std::string_view text, std::size_t columns) {
    std::size_t width = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Utf8Character character = CharacterAt(text, at);
        width += Columns(character.codePoint);
        if (width > columns) break;
        at += character.length;
    }
    return text.substr(0, at);
}

}  // namespace mindwell
