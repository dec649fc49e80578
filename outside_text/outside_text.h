// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a file name, a world's name, a list's line, a link, a print service's
// answer) as the command line, its JSON Lines, the window and the page show it: everything that
// would make a terminal or a viewer do something rather than show something, or show text in an
// order other than its bytes', written as an escape instead.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mindwell {

// Unicode's Bidi_Control property, whole.
inline constexpr std::array<char32_t, 12> kBidiControls{
    0x061C,                                  // arabic letter mark
    0x200E, 0x200F,                          // left-to-right and right-to-left marks
    0x202A, 0x202B, 0x202C, 0x202D, 0x202E,  // embeddings, pop and overrides
    0x2066, 0x2067, 0x2068, 0x2069,          // isolates and their pop
};

bool IsBidiControl(char32_t codePoint);

// The characters shown as escapes: C0 controls, DEL, C1 controls, the line and paragraph
// separators and the bidirectional controls.
bool IsControl(char32_t codePoint);

// The character of well-formed UTF-8 at the start of `text`: its code point and its length in
// bytes, or a length of 0 when the first byte starts none (a sequence cut short, an overlong
// form, a surrogate or a code point beyond U+10FFFF).
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
Utf8Character FirstUtf8Character(std::string_view text);

// `text` as it can be shown on one line without being obeyed: well-formed UTF-8 as it is, every
// control (see IsControl) as \uXXXX in upper-case hex, and every byte outside well-formed UTF-8
// as \xXX. Text that is already JSON, which holds no bytes outside UTF-8, stays JSON that reads
// back as the same string.
std::string ShownSafely(std::string_view text);

// `text` as well-formed UTF-8, for what is written to be read rather than shown (a table's cell,
// a JSON string, the page's texts): every byte outside well-formed UTF-8 as \xXX, as ShownSafely
// writes it, and everything else as it is. So a name holds the same characters in every format
// and front end, and a table of them is UTF-8 whatever its list held.
std::string ValidUtf8(std::string_view text);

}  // namespace mindwell
