// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside in a message: shown as it is when a terminal only shows it, escaped when a
// terminal would act on it or it is not well-formed UTF-8.
#include "messages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mindwell::lists {
namespace {

TEST(ShownSafelyTest, EscapesControlsAndBytesOutsideUtf8AndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "Veyrin B867889-C", "Veyrin B867889-C"},
        {"UTF-8 names", "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80",
         "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80"},
        {"a screen-clearing escape", "X \x1B[2J\x1B[H-C", R"(X \u001B[2J\u001B[H-C)"},
        {"C0 controls", std::string("\t\r\n\a\b\0", 6), R"(\u0009\u000D\u000A\u0007\u0008\u0000)"},
        {"DEL", "a\x7F", R"(a\u007F)"},
        {"C1 CSI in UTF-8", "\xC2\x9B[2J", R"(\u009B[2J)"},
        {"C1 CSI as one byte", "\x9B[2J", R"(\x9B[2J)"},
        {"bidirectional override", "abc\xE2\x80\xAExyz", R"(abc\u202Exyz)"},
        {"bidirectional isolate", "\xE2\x81\xA6x", R"(\u2066x)"},
        {"line separator", "a\xE2\x80\xA8z", R"(a\u2028z)"},
        {"Latin-1", "Caf\xE9", R"(Caf\xE9)"},
        {"truncated sequence", "\xE6\x9D", R"(\xE6\x9D)"},
        {"overlong slash", "\xC0\xAF", R"(\xC0\xAF)"},
        {"overlong three bytes", "\xE0\x80\xAF", R"(\xE0\x80\xAF)"},
        {"surrogate", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},
        {"stray continuation", "\x80z", R"(\x80z)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownSafely(c.text), c.shown) << c.name;
    }
}

// With a failed stream, FinishOutput returns 1 and writes one line to err, whatever status it was
// given; with a good stream it returns the given status and writes nothing, which is why err is
// still empty before the failing call.
TEST(FinishOutputTest, KeepsTheStatusOnlyWhenEverythingWasWritten) {
    std::ostringstream written;
    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    for (const int status : {0, 1}) {
        std::ostringstream err;
        EXPECT_EQ(FinishOutput(written, err, status), status);
        EXPECT_EQ(err.str(), "");
        EXPECT_EQ(FinishOutput(failed, err, status), 1);
        EXPECT_EQ(err.str(), "mindwell-cli: cannot write the output\n");
    }
}

}  // namespace
}  // namespace mindwell::lists
