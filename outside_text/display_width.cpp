// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_width.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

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

// One character of UTF-8 text: its code point and its length in bytes; a byte that starts no
// character is a character of its own.
struct Character {
    char32_t code;
    std::size_t length;
};

Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    const std::size_t length = lead < 0x80U    ? 1
                               : lead >= 0xF0U ? 4
                               : lead >= 0xE0U ? 3
                               : lead >= 0xC0U ? 2
                                               : 0;
    if (length <= 1 || at + length > text.size()) return {lead, 1};
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<std::uint8_t>(text[at + next]);
        if ((byte & 0xC0U) != 0x80U) return {lead, 1};
        code = (code << 6U) | (byte & 0x3FU);
    }
    return {code, length};
}

std::size_t Columns(char32_t code) {
    if (Holds(kZeroWidth, code)) return 0;
    return Holds(kDoubleWidth, code) ? 2 : 1;
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        width += Columns(character.code);
        at += character.length;
    }
    return width;
}

std::size_t ByteOfColumn(std::string_view text, std::size_t column) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Character character = CharacterAt(text, at);
        const std::size_t columns = Columns(character.code);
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
        const Character character = CharacterAt(text, at);
        width += Columns(character.code);
        if (width > columns) break;
        at += character.length;
    }
    return text.substr(0, at);
}

}  // namespace mindwell
