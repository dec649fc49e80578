// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace mindwell::lists {
namespace {

// One character of well-formed UTF-8 at the start of `text`: its code point and its length in
// bytes, or a length of 0 when the first byte starts none (overlong forms, surrogates and code
// points beyond U+10FFFF are not well-formed).
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded DecodeFirst(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(text[at]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80U) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2U && lead <= 0xDFU) {
        length = 2;
        codePoint = lead & 0x1FU;
        smallest = 0x80;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        length = 3;
        codePoint = lead & 0x0FU;
        smallest = 0x800;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        length = 4;
        codePoint = lead & 0x07U;
        smallest = 0x10000;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0U) != 0x80U) return {};
        codePoint = (codePoint << 6U) | (byte(at) & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) return {};
    return {codePoint, length};
}

// Characters that make a terminal do something rather than show something, or that make text
// read in an order other than its bytes'.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029 || (codePoint >= 0x200E && codePoint <= 0x200F) ||
           (codePoint >= 0x202A && codePoint <= 0x202E) ||
           (codePoint >= 0x2066 && codePoint <= 0x2069);
}

void AppendEscape(std::string& shown, const char* format, unsigned value) {
    std::array<char, 16> escape{};
    const int length = std::snprintf(escape.data(), escape.size(), format, value);
    shown.append(escape.data(), static_cast<std::size_t>(length));
}

}  // namespace

std::string ShownSafely(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const Decoded decoded = DecodeFirst(text);
        if (decoded.length == 0) {
            AppendEscape(shown, "\\x%02X", static_cast<std::uint8_t>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        if (IsControl(decoded.codePoint)) {
            AppendEscape(shown, "\\u%04X", static_cast<unsigned>(decoded.codePoint));
        } else {
            shown.append(text.substr(0, decoded.length));
        }
        text.remove_prefix(decoded.length);
    }
    return shown;
}

void WriteMessage(std::ostream& err, std::string_view message) {
    err << ShownSafely(message) << '\n';
}

int FinishOutput(std::ostream& out, std::ostream& err, int status) {
    out.flush();
    if (!out) {
        WriteMessage(err, "mindwell-cli: cannot write the output");
        return 1;
    }
    return status;
}

}  // namespace mindwell::lists
