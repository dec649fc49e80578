// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spreadsheet_text.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace mindwell::lists {
namespace {

constexpr std::size_t kEscapeLength = 7;  // "_x" HHHH "_"

// The UTF-16 unit an escape at the text's start names.
std::optional<std::uint32_t> EscapeAt(std::string_view text) {
    if (text.size() < kEscapeLength || !text.starts_with("_x") || text[6] != '_') {
        return std::nullopt;
    }
    std::uint32_t unit = 0;
    const char* digits = text.data() + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    if (error != std::errc() || end != digits + 4) return std::nullopt;
    return unit;
}

// Whether the text starts as an escape does, "_x" and four hex digits, whatever follows them: a
// character after them may be escaped itself, its escape starting with the "_" that closes
// theirs.
bool StartsAsEscape(std::string_view text) {
    return text.size() >= kEscapeLength - 1 && text.starts_with("_x") &&
           text.substr(2, 4).find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

void AppendEscape(std::string& out, std::uint32_t unit) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    out.append("_x");
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
    out += '_';
}

}  // namespace

std::string SpreadsheetEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::string_view rest = text.substr(at);
        if ((c < 0x20 && c != '\t' && c != '\n') || (c == '_' && StartsAsEscape(rest))) {
            AppendEscape(out, c);
        } else if (rest.starts_with("\xEF\xBF\xBE") || rest.starts_with("\xEF\xBF\xBF")) {
            AppendEscape(out, rest[2] == '\xBE' ? 0xFFFE : 0xFFFF);
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::string SpreadsheetUnescaped(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::size_t mark = text.find("_x");
        out.append(text.substr(0, mark));
        if (mark == std::string_view::npos) break;
        text.remove_prefix(mark);
        const auto unit = EscapeAt(text);
        // A surrogate stands for no character alone: kept as written.
        if (!unit || (*unit >= 0xD800 && *unit <= 0xDFFF)) {
            out.append("_x");
            text.remove_prefix(2);
            continue;
        }
        if (*unit < 0x80) {
            out += static_cast<char>(*unit);
        } else if (*unit < 0x800) {
            out += static_cast<char>(0xC0 | (*unit >> 6));
            out += static_cast<char>(0x80 | (*unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (*unit >> 12));
            out += static_cast<char>(0x80 | ((*unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (*unit & 0x3F));
        }
        text.remove_prefix(kEscapeLength);
    }
    return out;
}

}  // namespace mindwell::lists
