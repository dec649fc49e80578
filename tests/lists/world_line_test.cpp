// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The world inputs as typed: population digits, law levels, UWPs and world-list lines.
#include "world_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace mindwell::lists {
namespace {

// Population keeps a single digit code, 0 to 9 or A to G, turned to upper case. Law keeps 0 to 9
// and folds every letter code A to G, and an explicit A+, into the one group "A+". Both reject H,
// two digits, empty text and a leading blank, and only A may carry the plus, so "B+" and "9+"
// fail.
TEST(ParseDigitInputTest, PopulationTakesDigitCodesAndLawPutsLettersInTheTopGroup) {
    using Parser = std::optional<std::string> (*)(std::string_view);
    // Each case names the parser it runs, so one table covers both functions; `parsed` is nullopt
    // where the input must be refused.
    struct Case {
        Parser parse;
        const char* text;
        std::optional<std::string> parsed;
    };
    const Case cases[] = {
        {ParsePopulation, "0", "0"},
        {ParsePopulation, "7", "7"},
        {ParsePopulation, "A", "A"},
        {ParsePopulation, "a", "A"},
        {ParsePopulation, "g", "G"},
        {ParsePopulation, "H", std::nullopt},
        {ParsePopulation, "10", std::nullopt},
        {ParsePopulation, "", std::nullopt},
        {ParsePopulation, " 7", std::nullopt},
        {ParsePopulation, "A+", std::nullopt},
        {ParseLaw, "0", "0"},
        {ParseLaw, "9", "9"},
        {ParseLaw, "A+", "A+"},
        {ParseLaw, "a+", "A+"},
        {ParseLaw, "A", "A+"},
        {ParseLaw, "c", "A+"},
        {ParseLaw, "G", "A+"},
        {ParseLaw, "H", std::nullopt},
        {ParseLaw, "B+", std::nullopt},
        {ParseLaw, "9+", std::nullopt},
        {ParseLaw, "", std::nullopt},
        {ParseLaw, "10", std::nullopt},
    };
    for (const Case& c : cases) {
        // The quotes around the echoed text make an empty input, or one with a leading blank,
        // readable in a failure message.
        EXPECT_EQ(c.parse(c.text), c.parsed) << '"' << c.text << '"';
    }
}

TEST(ParseUwpTest, ReadsPopulationAndLawFromTheirPlaces) {
    struct Case {
        const char* word;
        const char* uwp;
        const char* population;
        const char* law;
    };
    // Population is the fifth character and law the seventh. In "b5679ab-g" they are '9' and 'b',
    // and the law's 'b' becomes "A+". The whole UWP comes back in upper case.
    const Case cases[] = {
        {"B867889-C", "B867889-C", "8", "9"},
        {"x000000-0", "X000000-0", "0", "0"},
        {"b5679ab-g", "B5679AB-G", "9", "A+"},
        {"EGGGGGG-G", "EGGGGGG-G", "G", "A+"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseUwp(c.word);
        // ASSERT rather than EXPECT, since std::get on the wrong alternative would throw.
        ASSERT_TRUE(std::holds_alternative<WorldInputs>(parsed)) << c.word;
        // The two leading optional fields stay empty, because a bare UWP carries neither a name
        // nor a hex.
        const WorldInputs expected{std::nullopt, std::nullopt, c.uwp, c.population, c.law};
        EXPECT_EQ(std::get<WorldInputs>(parsed), expected) << c.word;
    }
}

TEST(ParseUwpTest, SaysWhichCharacterIsWrong) {
    struct Case {
        const char* word;
        const char* reason;
    };
    // Length is checked before any character, and positions count characters, not bytes. A
    // two-byte character in place 2 is quoted whole, and the dash is still found at place 8. A
    // byte that starts no valid character, or a control byte such as a tab, is named by its hex
    // value instead. The starport, dash and tech level get their own wording; the other places
    // give their number.
    const Case cases[] = {
        {"B867889-", "a UWP has 9 characters, such as B867889-C, not 8"},
        {"B867889-CC", "a UWP has 9 characters, such as B867889-C, not 10"},
        {"", "a UWP has 9 characters, such as B867889-C, not 0"},
        {"7788899-C", "its first character, the starport, is '7', not a letter"},
        {"B86H889-C", "its character 4 is 'H', not a digit code (0 to 9 or A to G)"},
        {"B867889+C", "its eighth character is '+', not '-'"},
        {"B867889-H", "its tech level is 'H', not a digit code (0 to 9 or A to G)"},
        {"A7888\t9-C", "its character 6 is byte 0x09, not a digit code (0 to 9 or A to G)"},
        {"A78889\xE9-C", "its character 7 is byte 0xE9, not a digit code (0 to 9 or A to G)"},
        // Counted in characters, as a reader counts them: nine, the second of two bytes.
        {"B\xC3\xA9"
         "67889-C",
         "its character 2 is '\xC3\xA9', not a digit code (0 to 9 or A to G)"},
        {"B\xC3\xA9"
         "67889-CX",
         "a UWP has 9 characters, such as B867889-C, not 10"},
        {"\xE6\x9D\xB1"
         "867889-C",
         "its first character, the starport, is '\xE6\x9D\xB1', not a letter"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseUwp(c.word);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.word;
        // The reason is compared whole, so any change of wording or counting shows up here.
        EXPECT_EQ(std::get<std::string>(parsed), c.reason);
    }
}

TEST(ParseWorldLineTest, SkipsBlankAndCommentLines) {
    // Blank means only spaces, tabs and CR. A '#' after any blanks makes a comment, even when a
    // valid UWP follows it.
    for (const char* line :
         {"", " ", "\t \r", "\r", "#", "# Veyrin B867889-C", "#B867889-C", " # indented comment",
          "\t#Veyrin B867889-C", "   # old: Veyrin B867889-C"}) {
        // The expected value is built as the full variant, so EXPECT_EQ compares both the
        // alternative held and its value.
        EXPECT_EQ(ParseWorldLine(line),
                  (std::variant<SkippedLine, WorldInputs, BadLine>(SkippedLine{})))
            << '"' << line << '"';
    }
}

TEST(ParseWorldLineTest, NamesTheWorldByWhatStandsBeforeItsUwp) {
    struct Case {
        const char* line;
        std::optional<std::string> name;
        const char* uwp;
    };
    // The name is the text before the first valid UWP, trimmed at both ends but with inner spacing
    // kept; it is nullopt when nothing precedes the UWP. Words after the UWP are dropped. A
    // UWP-shaped word that fails, like "B86H889-C", stays in the name when a valid one follows.
    const Case cases[] = {
        {"Veyrin B867889-C", "Veyrin", "B867889-C"},
        {"  Veyrin \t B867889-C  Ag Ga Lo\r", "Veyrin", "B867889-C"},
        {"B867889-C", std::nullopt, "B867889-C"},
        {"\tc000000-0\r", std::nullopt, "C000000-0"},
        {"Old  Earth 1910 b867889-c", "Old  Earth 1910", "B867889-C"},
        // The first UWP-shaped word wins, even when a later one is also a UWP.
        {"Twin B123456-7 B867889-C", "Twin", "B123456-7"},
        {"Far B86H889-C B123456-7", "Far B86H889-C", "B123456-7"},
        // "#" only starts a comment as the first character after any blanks.
        {"Hash # B867889-C", "Hash #", "B867889-C"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseWorldLine(c.line);
        ASSERT_TRUE(std::holds_alternative<WorldInputs>(parsed)) << c.line;
        const auto& world = std::get<WorldInputs>(parsed);
        EXPECT_EQ(world.name, c.name) << c.line;
        EXPECT_EQ(world.uwp, c.uwp) << c.line;
    }
}

TEST(ParseWorldLineTest, GivesTheReasonWhenThereIsNoUwp) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Only a word shaped like a UWP, nine characters holding the dash, is a near miss whose own
    // reason is quoted. Anything else gets the general reason, including "B867889-C-" at ten
    // characters.
    const Case cases[] = {
        {"Veyrin", "no UWP on the line; a UWP is a word such as B867889-C"},
        {"Veyrin B867889C", "no UWP on the line; a UWP is a word such as B867889-C"},
        {"Veyrin B86H889-C Ri",
         "'B86H889-C' is not a UWP: its character 4 is 'H', not a digit code (0 to 9 or A to G)"},
        {"Veyrin B867889-C-", "no UWP on the line; a UWP is a word such as B867889-C"},
        // Nine characters without the dash are not shaped like a UWP: no near miss.
        {"Harbour 123456789", "no UWP on the line; a UWP is a word such as B867889-C"},
    };
    for (const Case& c : cases) {
        // BadLine carries the reason first and the whole original line second.
        EXPECT_EQ(ParseWorldLine(c.line),
                  (std::variant<SkippedLine, WorldInputs, BadLine>(BadLine{c.reason, c.line})))
            << c.line;
    }
}

}  // namespace
}  // namespace mindwell::lists
