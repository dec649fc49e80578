// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_table.h"

#include <cstdio>

namespace mindwell::bench {

std::string Verdict(double ratio, double limit) {
    // A ratio equal to the limit counts as met; ratio 2.4 against limit 2 gives "missed: 1.20x the
    // target".
    if (ratio <= limit) return "met";
    return "missed: " + Fixed(ratio / limit, 2) + "x the target";
}

std::string Fixed(double value, int decimals) {
    char text[64];
    // snprintf truncates to the 64-byte buffer rather than writing past it.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void PrintRow(const std::string& what, const std::string& measured, const std::string& against,
              const std::string& ratio, const std::string& target, const std::string& verdict) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", what.c_str(), measured.c_str(),
                against.c_str(), ratio.c_str(), target.c_str(), verdict.c_str());
    // Flushed per row so that each row reaches a pipe at once instead of waiting in the buffer.
    std::fflush(stdout);
}

}  // namespace mindwell::bench
