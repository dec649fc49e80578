// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside with its bidirectional controls written as escapes, as the command line, the
// window and the page show it.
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

TEST(OutsideTextTest, WritesBidirectionalControlsAsEscapesAndKeepsEverythingElse) {
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"a file name with an override", "report\xE2\x80\xAEtxt.exe", R"(report\u202Etxt.exe)"},
        {"every bidirectional control", testing::kEveryBidiControl,
         testing::kEveryBidiControlEscaped},
        {"their neighbours", testing::kBidiControlNeighbours, testing::kBidiControlNeighbours},
        {"UTF-8 names and controls of other kinds", "Caf\xC3\xA9\t\x1B\xC2\x9B",
         "Caf\xC3\xA9\t\x1B\xC2\x9B"},
        // Bytes outside UTF-8 stay as they are, and never hide a control after them.
        {"bytes outside UTF-8", "\xE9\xE2\x80\xAE\xE2\x80", "\xE9\\u202E\xE2\x80"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithBidiControlsEscaped(c.text), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace mindwell
