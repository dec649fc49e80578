// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_text.h"

#include <algorithm>
#include <cstdint>

namespace mindwell {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

void AppendEscape(std::string& shown, std::string_view prefix, unsigned value, int digits) {
    shown += prefix;
    for (int digit = digits - 1; digit >= 0; --digit) {
        shown += kHexDigits[(value >> (4U * static_cast<unsigned>(digit))) & 0xFU];
    }
}

// `text` with each byte outside well-formed UTF-8 as \xXX and each well-formed character as
// `character` appends it.
template <typename AppendCharacter>
std::string Escaped(std::string_view text, AppendCharacter character) {
    std::string shown;
    // Each escape is longer than what it replaces, so the result is never shorter than `text`.
    shown.reserve(text.size());
    while (!text.empty()) {
        const Utf8Character decoded = FirstUtf8Character(text);
        // A byte that starts no character is escaped on its own and decoding resumes at the next
        // byte, so a cut-short E2 82 becomes \xE2\x82.
        if (decoded.length == 0) {
            AppendEscape(shown, "\\x", static_cast<std::uint8_t>(text.front()), 2);
            text.remove_prefix(1);
            continue;
        }
        character(shown, decoded.codePoint, text.substr(0, decoded.length));
        text.remove_prefix(decoded.length);
    }
    return shown;
}

}  // namespace

// `text` must not be empty, because the first byte is read without a check.
Utf8Character FirstUtf8Character(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80U) return {lead, 1};
    std::size_t length = 0;
    char32_t smallest = 0;
    // C0 and C1 are left out because they only start overlong two-byte forms, and F5 and above
    // because they would pass U+10FFFF.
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
    // The mask keeps the lead's payload bits, 0x1F, 0x0F or 0x07 for two, three or four bytes: E2
    // 80 AE gives 2, then 0x80, then U+202E.
    char32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0U) != 0x80U) return {};
        codePoint = (codePoint << 6U) | (byte(at) & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Rejects overlong forms such as E0 80 80, which decodes to 0 and so falls below 0x800.
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return {};
    return {codePoint, length};
}

bool IsBidiControl(char32_t codePoint) {
    return std::find(kBidiControls.begin(), kBidiControls.end(), codePoint) != kBidiControls.end();
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029 || IsBidiControl(codePoint);
}

std::string ShownSafely(std::string_view text) {
    return Escaped(text, [](std::string& shown, char32_t codePoint, std::string_view bytes) {
        // IsControl holds only for values up to U+2069, so four hex digits name each one.
        if (IsControl(codePoint)) {
            AppendEscape(shown, "\\u", static_cast<unsigned>(codePoint), 4);
        } else {
            shown.append(bytes);
        }
    });
}

std::string ValidUtf8(std::string_view text) {
    return Escaped(text, [](std::string& shown, char32_t /*codePoint*/, std::string_view bytes) {
        shown.append(bytes);
    });
}

}  // namespace mindwell
