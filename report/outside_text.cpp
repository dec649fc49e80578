// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace mindwell {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

}  // namespace

// `text` must not be empty. The lead's range picks the length and the smallest code point that
// length may hold, so overlong forms fail.
Utf8Character FirstUtf8Character(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80U) return {lead, 1};
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        smallest = 0x80;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        smallest = 0x800;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    // 0x7F >> length keeps the lead's payload bits: 0x1F, 0x0F or 0x07.
    char32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0U) != 0x80U) return {};
        codePoint = (codePoint << 6U) | (byte(at) & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return {};
    return {codePoint, length};
}

bool IsBidiControl(char32_t codePoint) {
    return std::find(kBidiControls.begin(), kBidiControls.end(), codePoint) != kBidiControls.end();
}

std::string WithCharactersEscaped(std::string_view utf8, bool (*escaped)(char32_t)) {
    std::string shown;
    // An escaped character of up to three bytes becomes six bytes and every other byte is copied,
    // so the output never shrinks.
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Character decoded = FirstUtf8Character(utf8);
        // A byte that starts no character is copied on its own, and the next byte is tried as a
        // start.
        const std::size_t length = decoded.length == 0 ? 1 : decoded.length;
        if (decoded.length != 0 && escaped(decoded.codePoint)) {
            shown += "\\u";
            // The four shifts name only the low sixteen bits, which is why the header limits
            // escapes to U+FFFF: U+202E gives 2, 0, 2, E.
            for (const unsigned shift : {12U, 8U, 4U, 0U}) {
                shown += kHexDigits[(decoded.codePoint >> shift) & 0xFU];
            }
        } else {
            shown.append(utf8.substr(0, length));
        }
        utf8.remove_prefix(length);
    }
    return shown;
}

// Every bidi control lies below U+FFFF, within that limit.
std::string WithBidiControlsEscaped(std::string_view utf8) {
    return WithCharactersEscaped(utf8, IsBidiControl);
}

}  // namespace mindwell
