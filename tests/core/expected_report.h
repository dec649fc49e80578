// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Expected report texts written line by line, as a reader sees them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace mindwell::testing {

// Each line followed by CR LF; "" is a blank line.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text.append(line).append("\r\n");
    }
    return text;
}

inline const std::string kCredits = CrLfLines({
    "Created using 'Mindwell (V1)'",
    "",
    "Written by the Mindwell developers, 2026",
    "",
    "Follows the published rules for psionic institutes.",
    "",
    "All trademarks belong to their respective owners.",
    "",
    "Mindwell is free software under the GNU GPL, version 3 or later.",
});

// The report's opening: title, attitude and world view.
inline std::string Opening(std::string_view uapDigit, std::string_view worldView) {
    return CrLfLines({"PSIONIC INSTITUTES PROFILE", "", "WORLD UAP/VIEW", "",
                      std::string("UAP: ").append(uapDigit),
                      std::string("World View: ").append(worldView), ""});
}

}  // namespace mindwell::testing
