// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside as the command line, the window and the page show it: as it is when it is
// only shown, escaped where a terminal or a viewer would act on it or it is not well-formed UTF-8.
#include "outside_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidi_controls.h"

namespace mindwell {
namespace {

// Unicode's Bidi_Control property and nothing else, over every code point.
TEST(OutsideTextTest, KnowsEveryBidirectionalControlAndNoOtherCharacter) {
    std::vector<char32_t> found;
    for (char32_t codePoint = 0; codePoint <= 0x10FFFF; ++codePoint) {
        if (IsBidiControl(codePoint)) found.push_back(codePoint);
    }
    EXPECT_EQ(found, (std::vector<char32_t>{0x061C, 0x200E, 0x200F, 0x202A, 0x202B, 0x202C, 0x202D,
                                            0x202E, 0x2066, 0x2067, 0x2068, 0x2069}));
}

TEST(OutsideTextTest, ShowsControlsAndBytesOutsideUtf8AsEscapesAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "Veyrin B867889-C", "Veyrin B867889-C"},
        {"empty", "", ""},
        {"a file name with an override", "report\xE2\x80\xAEtxt.exe", R"(report\u202Etxt.exe)"},
        {"UTF-8 names", "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80",
         "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80"},
        {"a screen-clearing escape", "X \x1B[2J\x1B[H-C", R"(X \u001B[2J\u001B[H-C)"},
        {"C0 controls", std::string("\t\r\n\a\b\0", 6), R"(\u0009\u000D\u000A\u0007\u0008\u0000)"},
        {"DEL", "a\x7F", R"(a\u007F)"},
        {"C1 CSI in UTF-8", "\xC2\x9B[2J", R"(\u009B[2J)"},
        {"C1 CSI as one byte", "\x9B[2J", R"(\x9B[2J)"},
        {"bidirectional override", "abc\xE2\x80\xAExyz", R"(abc\u202Exyz)"},
        {"bidirectional isolate", "\xE2\x81\xA6x", R"(\u2066x)"},
        {"every bidirectional control", testing::kEveryBidiControl,
         testing::kEveryBidiControlEscaped},
        {"their neighbours, shown", testing::kBidiControlNeighbours,
         testing::kBidiControlNeighbours},
        {"line and paragraph separators", "a\xE2\x80\xA8z\xE2\x80\xA9", R"(a\u2028z\u2029)"},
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

// What is written to be read keeps its controls, which its format quotes or escapes, and has only
// the bytes outside UTF-8 as ShownSafely writes them.
TEST(OutsideTextTest, ValidUtf8WritesOnlyTheBytesOutsideUtf8AsEscapes) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "Veyrin", "Veyrin"},
        {"UTF-8 names", "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80",
         "Caf\xC3\xA9 \xE6\x9D\xB1 \xF0\x9F\x9A\x80"},
        {"controls, kept", "a\tb\x1B\xE2\x80\xAE", "a\tb\x1B\xE2\x80\xAE"},
        {"a byte-order mark's bytes after UTF-8", "Zo\xC3\xAB Bad\xFF\xFE",
         "Zo\xC3\xAB Bad\\xFF\\xFE"},
        {"truncated sequence", "\xE6\x9Dz", R"(\xE6\x9Dz)"},
        {"surrogate", "\xED\xA0\x80", R"(\xED\xA0\x80)"},
        {"stray continuation", "\x80", R"(\x80)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidUtf8(c.text), c.written) << c.name;
    }
}

}  // namespace
}  // namespace mindwell
