// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "outside_text.h"

namespace mindwell::lists {
namespace {

// Characters that make a terminal do something rather than show something, or that make text
// read in an order other than its bytes'.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F) || codePoint == 0x2028 ||
           codePoint == 0x2029 || IsBidiControl(codePoint);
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
        const Utf8Character decoded = FirstUtf8Character(text);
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
