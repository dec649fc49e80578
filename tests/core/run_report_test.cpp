// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs from given rolls to the report, byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "expected_report.h"
#include "scripted_run.h"

namespace mindwell {
namespace {

using testing::CrLfLines;
using testing::kCredits;
using testing::Opening;
using RunReportTest = testing::ScriptedRunTest;

// Presence rolls that fail against every target: a roll of 13.
const std::vector<Roll> kNoPresence{{12, 11}, {12, 11}, {12, 11}, {12, 11}};

std::vector<Roll> Concat(std::initializer_list<std::vector<Roll>> parts) {
    std::vector<Roll> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(RunReportTest, AWorldWithNoInstitution) {
    const std::string report = Run("5", "A+", Concat({{{12, 2}}, kNoPresence}));
    EXPECT_EQ(report, Opening("2", "Psioniphobia.") + CrLfLines({"NO INSTITUTES", ""}) + kCredits);
}

// All four kinds, each roll at its target or below; targets for law 4 and a high attitude are
// 9 / 11 / 9 / 3, and with every kind present the modifiers are IR +2, AM -1, QI -2, ND -1.
TEST_F(RunReportTest, AWorldWithAllFourKinds) {
    const std::vector<Roll> rolls = Concat({
        {{12, 8}},                             // UAP 8
        {{12, 0}, {12, 5}, {12, 7}, {12, 1}},  // rolls 2, 7, 9 and 3
        {{12, 6}, {12, 4}, {12, 11}, {12, 5}, {5, 3}, {5, 1}, {5, 1}, {9, 8}, {9, 0}},
        {{12, 0}, {12, 0}, {12, 0}, {12, 0}, {5, 0}, {5, 4}, {9, 4}},
        {{12, 11}, {12, 2}, {12, 5}, {12, 9}, {5, 4}},
        {{5, 3}, {5, 3}, {5, 0}, {9, 2}, {9, 6}, {9, 3}},
        {{12, 9}, {12, 7}, {12, 3}, {12, 11}, {5, 2}, {5, 2}, {9, 5}},
    });
    const std::string expected =
        Opening("8", "Psioniphilia.") +
        CrLfLines({
            "COMMERCIAL INSTITUTION",
            "",
            // IR 9 - 1 + 2 and AM 11 - 1 reach 10 exactly; the second roll of CL falls to TP.
            "UID: 1/A/A/4/2/9/1/0/0/0",
            "",
            "Student Population Digit (SP): 1, 10 to 99 students.",
            "Student to Instructor Rating (IR): A, Total Individual Attention.",
            "Amenities Rating (AM): A, Total Luxury.",
            "Overall Quality of Institution (QI): 4",
            "Number of Departments Within the Institute (ND): 2",
            "Telepathy Department Quality (TP): 9",
            "Clairvoyance Department Quality (CL): 1",
            "",
            "EDUCATIONAL INSTITUTION",
            "",
            // AM 0 - 1 clamps to 0; ND 0 - 1 rises to 1.
            "UID: 0/7/0/0/1/0/0/0/0/5",
            "",
            "Student Population Digit (SP): 0, 0 to 9 students.",
            "Student to Instructor Rating (IR): 7, Limited Individual Attention.",
            "Amenities Rating (AM): 0, Totally Spartan Atmosphere.",
            "Overall Quality of Institution (QI): 0",
            "Number of Departments Within the Institute (ND): 1",
            "Teleportation Department Quality (TL): 5",
            "",
            "GOVERNMENT INSTITUTION",
            "",
            // TK twice falls to TP, then TP falls to CL.
            "UID: 4/5/4/3/3/3/7/0/4/0",
            "",
            "Student Population Digit (SP): 4, 10,000 to 99,999 students.",
            "Student to Instructor Rating (IR): 5, Medium-Sized Classes.",
            "Amenities Rating (AM): 4, Limited Spartan Atmosphere.",
            "Overall Quality of Institution (QI): 3",
            "Number of Departments Within the Institute (ND): 3",
            "Telepathy Department Quality (TP): 3",
            "Clairvoyance Department Quality (CL): 7",
            "Telekinesis Department Quality (TK): 4",
            "",
            "SECRET SOCIETY",
            "",
            // IR 12 clamps to 10.
            "UID: 2/A/2/4/1/0/0/6/0/0",
            "",
            "Student Population Digit (SP): 2, 100 to 999 students.",
            "Student to Instructor Rating (IR): A, Total Individual Attention.",
            "Amenities Rating (AM): 2, Spartan Atmosphere.",
            "Overall Quality of Institution (QI): 4",
            "Number of Departments Within the Institute (ND): 1",
            "Awareness Department Quality (AW): 6",
            "",
        }) +
        kCredits;
    EXPECT_EQ(Run("7", "4", rolls), expected);
}

// UAP 11 (law 1, high attitude: 11 / 11 / 3 / 1); Educational and Government present, so the
// modifiers are IR 0, AM -1, QI +2, ND +2.
TEST_F(RunReportTest, TopAttitudeLargestPopulationAndFiveDepartments) {
    const std::vector<Roll> rolls = Concat({
        {{12, 11}},                             // UAP 11
        {{12, 10}, {12, 9}, {12, 1}, {12, 0}},  // rolls 12, 11, 3 and 2
        {{12, 11}, {12, 0}, {12, 11}, {12, 3}, {5, 4}},
        {{5, 4}, {5, 4}, {5, 0}, {5, 1}, {5, 2}},
        {{9, 0}, {9, 8}, {9, 1}, {9, 7}, {9, 3}},
        {{12, 5}, {12, 6}, {12, 7}, {12, 0}, {5, 0}, {5, 3}, {5, 2}, {9, 0}, {9, 6}},
    });
    const std::string expected =
        Opening("B", "Total Psioniphilia.") +
        CrLfLines({
            "EDUCATIONAL INSTITUTION",
            "",
            // Population A with the top roll gives 16; IR 5 - 6 clamps to 0; ND 4 + 2 falls to 5,
            // and every repeated roll falls to the first absent department.
            "UID: 6/0/A/3/5/1/9/2/8/4",
            "",
            "Student Population Digit (SP): 6, 1,000,000 to 9,999,999 students.",
            "Student to Instructor Rating (IR): 0, Correspondence Courses/Extremely Large Classes.",
            "Amenities Rating (AM): A, Total Luxury.",
            "Overall Quality of Institution (QI): 3",
            "Number of Departments Within the Institute (ND): 5",
            "Telepathy Department Quality (TP): 1",
            "Clairvoyance Department Quality (CL): 9",
            "Awareness Department Quality (AW): 2",
            "Telekinesis Department Quality (TK): 8",
            "Teleportation Department Quality (TL): 4",
            "",
            "GOVERNMENT INSTITUTION",
            "",
            // Qualities are rolled in department order, AW before TK, whatever the order rolled.
            "UID: 2/9/6/2/2/0/0/1/7/0",
            "",
            "Student Population Digit (SP): 2, 100 to 999 students.",
            "Student to Instructor Rating (IR): 9, Moderate Individual Attention.",
            "Amenities Rating (AM): 6, Limited Luxury.",
            "Overall Quality of Institution (QI): 2",
            "Number of Departments Within the Institute (ND): 2",
            "Awareness Department Quality (AW): 1",
            "Telekinesis Department Quality (TK): 7",
            "",
        }) +
        kCredits;
    EXPECT_EQ(Run("A", "1", rolls), expected);
    EXPECT_EQ(purposes[0], "attitude");
    EXPECT_EQ(purposes[4], "presence SecretSociety");
    EXPECT_EQ(purposes[9], "ND");
    EXPECT_EQ(purposes[10], "department");
    EXPECT_EQ(purposes[19], "quality TL");
}

// Every law-level group against the edges of every attitude band: the targets chosen, and the
// report's attitude lines.
TEST_F(RunReportTest, TargetsFollowLawGroupAndAttitudeBand) {
    struct Case {
        const char* law;
        int uap;
        const char* uapDigit;
        const char* worldView;
        std::array<Number, 4> targets;
    };
    const Case cases[] = {
        {"0", 0, "0", "Total Psioniphobia.", {3, 4, 1, 5}},
        {"3", 4, "4", "Dislike for Psionics.", {7, 9, 2, 4}},
        {"2", 7, "7", "Mild Psioniphilia.", {11, 11, 3, 1}},
        {"4", 3, "3", "Mild Psioniphobia.", {5, 6, 3, 5}},
        {"7", 6, "6", "Mild Affinity for Psionics.", {7, 9, 7, 6}},
        {"5", 11, "B", "Total Psioniphilia.", {9, 11, 9, 3}},
        {"8", 1, "1", "Extreme Psioniphobia.", {2, 3, 5, 10}},
        {"9", 5, "5", "Neutral.", {3, 4, 9, 5}},
        {"9", 9, "9", "Extreme Psioniphilia.", {3, 6, 10, 7}},
        {"A+", 3, "3", "Mild Psioniphobia.", {1, 2, 6, 3}},
        {"A+", 4, "4", "Dislike for Psionics.", {2, 3, 10, 4}},
        {"A+", 10, "A", "Total Psioniphilia.", {3, 4, 11, 5}},
        // Not a law level of any group: no targets, so no institution can be present.
        {"A", 8, "8", "Psioniphilia.", {0, 0, 0, 0}},
        {"10", 2, "2", "Psioniphobia.", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.law) + " with UAP " + c.uapDigit);
        const std::string report = Run("5", c.law, Concat({{{12, c.uap}}, kNoPresence}));
        EXPECT_EQ(report,
                  Opening(c.uapDigit, c.worldView) + CrLfLines({"NO INSTITUTES", ""}) + kCredits);
        EXPECT_EQ(world.PresenceTarget.values, c.targets);
    }
}

// A kind is present when its roll is at most its target: law 4, high attitude, 9 / 11 / 9 / 3.
TEST_F(RunReportTest, PresenceNeedsARollAtOrBelowTheTarget) {
    const std::vector<Roll> presence{{12, 7}, {12, 10}, {12, 8}, {12, 1}};  // 9, 12, 10, 3
    const std::vector<Roll> commercial{{12, 0}, {12, 0}, {12, 0}, {12, 0}, {5, 0}, {5, 0}, {9, 0}};
    Run("5", "4", Concat({{{12, 7}}, presence, commercial, commercial}));
    EXPECT_EQ(world.Present.values, (std::array<Flag, 4>{1, 0, 0, 1}));
}

// A run starts from a cleared profile whatever the last run left: a kind present last time is
// absent now when its roll fails, and Repeat keeps the two inputs.
TEST_F(RunReportTest, EachRunStartsFromAClearedProfile) {
    const std::vector<Roll> presence{{12, 7}, {12, 10}, {12, 8}, {12, 1}};  // 9, 12, 10, 3
    const std::vector<Roll> commercial{{12, 0}, {12, 0}, {12, 0}, {12, 0}, {5, 0}, {5, 0}, {9, 0}};
    Run("5", "4", Concat({{{12, 7}}, presence, commercial, commercial}));
    ASSERT_EQ(world.Present.values, (std::array<Flag, 4>{1, 0, 0, 1}));

    const std::string nothing =
        Opening("8", "Psioniphilia.") + CrLfLines({"NO INSTITUTES", ""}) + kCredits;
    EXPECT_EQ(Run("5", "4", Concat({{{12, 8}}, kNoPresence})), nothing);
    Run("5", "4", Concat({{{12, 7}}, presence, commercial, commercial}));
    Play(Concat({{{12, 8}}, kNoPresence}));
    EXPECT_EQ(ComposeReportText(generator.Repeat()), nothing);
    EXPECT_EQ(world.PopulationDigit, "5");
    EXPECT_EQ(world.LawLevel, "4");
    EXPECT_EQ(source.Remaining(), 0U);
}

}  // namespace
}  // namespace mindwell
