// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a file name, a world's name, a link) as the command line, the window and the
// page show it: Unicode's bidirectional controls, which would reorder what is shown around them,
// written as \uXXXX instead.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mindwell {

// Unicode's Bidi_Control property, whole: the one list that every way of showing text uses.
inline constexpr std::array<char32_t, 12> kBidiControls{
    0x061C,                                  // arabic letter mark
    0x200E, 0x200F,                          // left-to-right and right-to-left marks
    0x202A, 0x202B, 0x202C, 0x202D, 0x202E,  // embeddings, pop and overrides
    0x2066, 0x2067, 0x2068, 0x2069,          // isolates and their pop
};

bool IsBidiControl(char32_t codePoint);

// The character of well-formed UTF-8 at the start of `text`: its code point and its length in
// bytes, or a length of 0 when the first byte starts none (a sequence cut short, an overlong
// form, a surrogate or a code point beyond U+10FFFF).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Character FirstUtf8Character(std::string_view text);

// `utf8` with every character for which `escaped` holds written as \uXXXX (upper-case hex), and
// everything else, bytes outside well-formed UTF-8 included, as it is. `escaped` may only hold
// for characters up to U+FFFF, which four hex digits can name.
std::string WithCharactersEscaped(std::string_view utf8, bool (*escaped)(char32_t));

// `utf8` with every bidirectional control written as \uXXXX, e.g. "\u202E".
std::string WithBidiControlsEscaped(std::string_view utf8);

}  // namespace mindwell
