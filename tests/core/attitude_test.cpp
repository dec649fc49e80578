// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The attitude tables, whole: the world view of every attitude and the presence targets of every
// law level at every attitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "expected_report.h"
#include "scripted_run.h"

namespace mindwell {
namespace {

using AttitudeTest = testing::ScriptedRunTest;
using Targets = std::array<Number, 4>;  // Commercial, Educational, Government, SecretSociety

// The attitude roll, then presence rolls that fail against every target: a roll of 13.
std::vector<Roll> AttitudeOnly(int uap) {
    return {{12, uap}, {12, 11}, {12, 11}, {12, 11}, {12, 11}};
}

TEST_F(AttitudeTest, EveryAttitudeHasItsDigitAndView) {
    struct Case {
        int uap;
        const char* digit;
        const char* view;
    };
    const Case cases[] = {
        {0, "0", "Total Psioniphobia."},
        {1, "1", "Extreme Psioniphobia."},
        {2, "2", "Psioniphobia."},
        {3, "3", "Mild Psioniphobia."},
        {4, "4", "Dislike for Psionics."},
        {5, "5", "Neutral."},
        {6, "6", "Mild Affinity for Psionics."},
        {7, "7", "Mild Psioniphilia."},
        {8, "8", "Psioniphilia."},
        {9, "9", "Extreme Psioniphilia."},
        {10, "A", "Total Psioniphilia."},
        // One above the scale's top still reads as total affinity.
        {11, "B", "Total Psioniphilia."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uap);
        const std::string report = Run("5", "4", AttitudeOnly(c.uap));
        EXPECT_EQ(report, testing::Opening(c.digit, c.view) +
                              testing::CrLfLines({"NO INSTITUTES", ""}) + testing::kCredits);
        EXPECT_EQ(world.UAPValue, c.uap);
    }
}

TEST_F(AttitudeTest, PresenceTargetsFollowLawGroupAndAttitudeBand) {
    // kTargets[group - 1][band]; bands: low 0 to 3, middle 4 to 6, high 7 to 11.
    const std::array<std::array<Targets, 3>, 4> kTargets{{
        {{{3, 4, 1, 5}, {7, 9, 2, 4}, {11, 11, 3, 1}}},
        {{{5, 6, 3, 5}, {7, 9, 7, 6}, {9, 11, 9, 3}}},
        {{{2, 3, 5, 10}, {3, 4, 9, 5}, {3, 6, 10, 7}}},
        {{{1, 2, 6, 3}, {2, 3, 10, 4}, {3, 4, 11, 5}}},
    }};
    const std::array<int, 12> kBandOf{0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2};
    struct Law {
        const char* text;
        int group;  // 0: no group, so no targets
    };
    const Law laws[] = {
        {"0", 1},
        {"1", 1},
        {"2", 1},
        {"3", 1},
        {"4", 2},
        {"5", 2},
        {"6", 2},
        {"7", 2},
        {"8", 3},
        {"9", 3},
        {"A+", 4},
        // Compared as exact texts: near misses belong to no group.
        {"A", 0},
        {"a+", 0},
        {"10", 0},
        {"", 0},
        {" 4", 0},
        {"4 ", 0},
        {"B", 0},
    };
    for (const Law& law : laws) {
        for (int uap = 0; uap < 12; ++uap) {
            SCOPED_TRACE("law \"" + std::string(law.text) + "\", UAP " + std::to_string(uap));
            Run("5", law.text, AttitudeOnly(uap));
            const Targets expected =
                law.group == 0 ? Targets{} : kTargets.at(law.group - 1).at(kBandOf.at(uap));
            EXPECT_EQ(world.PresenceTarget.values, expected);
            EXPECT_EQ(world.Present.values, (std::array<Flag, 4>{}));
        }
    }
}

// Each kind alone, at a roll equal to its target and one above. Law 8 with UAP 7 gives targets
// 3 / 6 / 10 / 7, all different, so a roll read against another kind's target shows.
TEST_F(AttitudeTest, AKindIsPresentWhenItsRollIsAtMostItsTarget) {
    struct Case {
        InstitutionKind kind;
        Number target;
        int ndValue;  // with this kind's ND modifier, two departments
    };
    const Case cases[] = {
        {InstitutionKind::Commercial, 3, 4},
        {InstitutionKind::Educational, 6, 0},
        {InstitutionKind::Government, 10, 2},
        {InstitutionKind::SecretSociety, 7, 3},
    };
    for (const Case& c : cases) {
        for (const Number roll : {c.target, c.target + 1}) {
            SCOPED_TRACE(std::string(KindName(c.kind)) + " rolling " + std::to_string(roll));
            const bool present = roll <= c.target;
            std::vector<Roll> rolls{{12, 7}};
            std::transform(kAllKinds.begin(), kAllKinds.end(), std::back_inserter(rolls),
                           [&](InstitutionKind kind) {
                               return Roll{12, kind == c.kind ? roll - 2 : 11};
                           });
            if (present) {
                // SP 0, the ratings' rolls, ND 2: departments TP and CL, each of quality 1.
                const std::vector<Roll> institute{{12, 5}, {12, 0},        {12, 0},
                                                  {12, 0}, {5, c.ndValue}, {5, 0},
                                                  {5, 1},  {9, 0},         {9, 0}};
                rolls.insert(rolls.end(), institute.begin(), institute.end());
            }
            Run("5", "8", rolls);
            std::array<Flag, 4> expected{};
            expected.at(static_cast<std::size_t>(c.kind)) = present ? 1 : 0;
            EXPECT_EQ(world.Present.values, expected);
        }
    }
}

}  // namespace
}  // namespace mindwell
