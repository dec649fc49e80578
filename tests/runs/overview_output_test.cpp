// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The overview's bytes, from runs whose every roll is known: its columns two blanks apart and
// counted in a terminal's columns (wide characters two, combining marks none), a name longer
// than its column cut to it with an ellipsis, and a name's controls written as escapes that
// cannot act on the terminal.
#include "overview_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_run.h"
#include "writer_test_support.h"

namespace mindwell::runs {
namespace {

using OverviewOutputTest = mindwell::testing::ScriptedRunTest;

// Law 5 with a middle attitude; only the secret society's presence roll succeeds.
const std::vector<Roll> kSecretSociety{{12, 5}, {12, 11}, {12, 11}, {12, 11}, {12, 0}, {12, 6},
                                       {12, 3}, {12, 11}, {12, 4},  {5, 0},   {5, 3},  {9, 8}};

TEST_F(OverviewOutputTest, WritesEachRunOnItsColumnsWithTheNameShownSafely) {
    Gathered out;
    OverviewWriter writer;
    ASSERT_TRUE(writer.Start(42, out));
    struct Case {
        const char* what;
        WorldInputs inputs;
        const char* population;
        const char* law;
        const std::vector<Roll>& rolls;
    };
    const Case cases[] = {
        {"a name beyond ASCII",
         {"Zo\xC3\xAB Orsol", "0101", "C54336A-8", "3", "A+"},
         "3",
         "A+",
         kNoInstitution},
        {"a name longer than its column",
         {"Tamsin Vell of the Outer Reach", "0102", "B867745-9", "7", "5"},
         "7",
         "5",
         kSecretSociety},
        {"a name holding a control",
         {"Ash\x1B[2J", std::nullopt, "B867745-9", "7", "5"},
         "7",
         "5",
         kSecretSociety},
        {"a name of wide characters, two columns each",
         {"\xE6\x9D\xB1\xE4\xBA\xAC Port", "0103", "C54336A-8", "3", "A+"},
         "3",
         "A+",
         kNoInstitution},
        {"a name with a combining mark, which takes no column",
         {"Zoe\xCC\x88 Orsol", "0104", "C54336A-8", "3", "A+"},
         "3",
         "A+",
         kNoInstitution},
        {"a wide name past its column, cut before its last wide character",
         {"\xF0\x9F\x9A\x80\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1"
          "\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC",
          "0105", "C54336A-8", "3", "A+"},
         "3",
         "A+",
         kNoInstitution},
    };
    for (const Case& c : cases) {
        const std::string report = Run(c.population, c.law, c.rolls);
        ASSERT_TRUE(writer.Write(c.inputs, RunLabel{1, 1, 1}, GeneratedRun{world, {}, report}, out))
            << c.what;
    }
    // Written out whole, each line's columns at the header's places: Name at 6, UWP at 28, Pop at
    // 39, Law at 44, UAP at 49, World View at 54, the kinds at 83, 104, 125 and 146.
    EXPECT_EQ(
        out.text_,
        "# Overview, seed 42\r\n"
        "Hex   Name                  UWP        Pop  Law  UAP  World View                   "
        "Commercial           Educational          Government           Secret Society\r\n"
        "----  --------------------  ---------  ---  ---  ---  ---------------------------  "
        "-------------------  -------------------  -------------------  -------------------\r\n"
        "0101  Zo\xC3\xAB Orsol             C54336A-8  3    A+   2    Psioniphobia.                "
        "-                    -                    -                    -\r\n"
        "0102  Tamsin Vell of the\xE2\x80\xA6   B867745-9  7    5    5    Neutral.                 "
        "    "
        "-                    -                    -                    1/9/A/4/1/0/0/0/9/0\r\n"
        "      Ash\\u001B[2J          B867745-9  7    5    5    Neutral.                     "
        "-                    -                    -                    1/9/A/4/1/0/0/0/9/0\r\n"
        // Two columns a character, as wide as "Tamsin Port".
        "0103  \xE6\x9D\xB1\xE4\xBA\xAC Port             C54336A-8  3    A+   2    Psioniphobia.   "
        "             "
        "-                    -                    -                    -\r\n"
        // The mark over the e takes no column: as wide as "Zoe Orsol".
        "0104  Zoe\xCC\x88 Orsol             C54336A-8  3    A+   2    Psioniphobia.               "
        " "
        "-                    -                    -                    -\r\n"
        // 2 + 8 x 2 columns, and one for the ellipsis: 19, one short of the column.
        "0105  "
        "\xF0\x9F\x9A\x80\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC"
        "\xE6\x9D\xB1"
        "\xE4\xBA\xAC\xE2\x80\xA6   C54336A-8  3    A+   2    Psioniphobia.                "
        "-                    -                    -                    -\r\n");
}

}  // namespace
}  // namespace mindwell::runs
