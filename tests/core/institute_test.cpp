// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One institute from given rolls: the modifiers that the kinds present give, and the rule that
// picks departments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_run.h"

namespace mindwell {
namespace {

using Kinds = std::array<Flag, 4>;  // Commercial, Educational, Government, SecretSociety

class InstituteTest : public testing::ScriptedRunTest {
protected:
    // One institute from InstituteCalculations for a run with the kinds `present`: the rolls of
    // SP, IR, AM, QI and ND, then `departments` department rolls naming TP, CL, ... in turn and a
    // quality of 1 for each. Every roll must be asked for, in order.
    const WorkingInstitute& Generate(const char* population, const Kinds& present,
                                     const std::array<int, 5>& rolls, int departments) {
        std::vector<Roll> all{
            {12, rolls[0]}, {12, rolls[1]}, {12, rolls[2]}, {12, rolls[3]}, {5, rolls[4]}};
        for (int i = 0; i < departments; ++i) all.push_back({5, i});
        for (int i = 0; i < departments; ++i) all.push_back({9, 0});
        world.PopulationDigit = population;
        world.Present.values = present;
        Play(all);
        procedures.InstituteCalculations();
        EXPECT_EQ(drawn, all);
        EXPECT_EQ(source.Remaining(), 0U);
        return world.Working;
    }
};

// Every combination of kinds present, with the modifiers that each rule list gives when a later
// rule that applies replaces the value: commercial and secret society give IR +2, not 0.
TEST_F(InstituteTest, ModifiersDependOnWhichKindsArePresent) {
    struct Case {
        Kinds present;
        Number ir, am, qi, nd;  // the modifiers
    };
    const Case cases[] = {
        // Commercial, Educational, Government, SecretSociety
        {{0, 0, 0, 0}, 0, 0, 0, 0},   {{1, 0, 0, 0}, -2, -2, -2, -2},
        {{0, 1, 0, 0}, 0, 1, 2, 2},   {{1, 1, 0, 0}, -2, 1, -2, 2},
        {{0, 0, 1, 0}, 0, -1, 0, 0},  {{1, 0, 1, 0}, -2, -1, -2, -2},
        {{0, 1, 1, 0}, 0, -1, 2, 2},  {{1, 1, 1, 0}, -2, -1, -2, 2},
        {{0, 0, 0, 1}, 2, 0, 2, -1},  {{1, 0, 0, 1}, 2, -2, -2, -1},
        {{0, 1, 0, 1}, 2, 1, 2, -1},  {{1, 1, 0, 1}, 2, 1, -2, -1},
        {{0, 0, 1, 1}, 2, -1, 2, -1}, {{1, 0, 1, 1}, 2, -1, -2, -1},
        {{0, 1, 1, 1}, 2, -1, 2, -1}, {{1, 1, 1, 1}, 2, -1, -2, -1},
    };
    for (const Case& c : cases) {
        // SP 0 (population 5, roll 5), IR roll 1 and AM roll 4: IR 6 and AM 4 before their
        // modifiers, never clamped. QI and ND are read through their tables, so their rolls put
        // the roll, with the expected modifier, where a modifier one higher or lower changes the
        // result: a quality roll of 5 and of 6 (both QI 2), and ND 2.
        const Number ir = 6 + c.ir;
        const Number am = 4 + c.am;
        for (const Number qualityRoll : {5, 6}) {
            SCOPED_TRACE(::testing::PrintToString(c.present) + ", quality roll " +
                         std::to_string(qualityRoll));
            const int qiValue = qualityRoll - (ir + am) / 2 + 3 - c.qi;
            const int ndValue = 2 - c.nd;
            const WorkingInstitute& institute =
                Generate("5", c.present, {5, 1, 4, qiValue, ndValue}, 2);
            EXPECT_EQ(institute.IR, ir);
            EXPECT_EQ(institute.AM, am);
            EXPECT_EQ(institute.QI, 2);
            EXPECT_EQ(institute.ND, 2);
        }
    }
}

TEST_F(InstituteTest, ARepeatedDepartmentGivesWayToTheFirstAbsentOne) {
    struct Case {
        std::vector<int> rolled;  // 0 TP, 1 CL, 2 AW, 3 TK, 4 TL
        std::array<Flag, 5> expected;
    };
    const Case cases[] = {
        {{3, 0, 3}, {1, 1, 0, 1, 0}},        // TK, TP, then TK again: CL
        {{0, 1, 3, 3}, {1, 1, 1, 1, 0}},     // TK when TP, CL and TK are present: AW
        {{4, 4, 4, 4, 4}, {1, 1, 1, 1, 1}},  // five times TL fills every department
        {{2, 1}, {0, 1, 1, 0, 0}},           // no collision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rolled));
        const auto nd = static_cast<Number>(c.rolled.size());
        world.PopulationDigit = "5";
        world.Present.values = {0, 1, 0, 0};  // ND modifier +2, so the ND roll is ND - 2
        std::vector<Roll> rolls{{12, 5}, {12, 2}, {12, 5}, {12, 5}, {5, nd - 2}};
        std::transform(c.rolled.begin(), c.rolled.end(), std::back_inserter(rolls),
                       [](int department) {
                           return Roll{5, department};
                       });
        for (int i = 0; i < nd; ++i) rolls.push_back({9, 8});
        Play(rolls);
        procedures.InstituteCalculations();
        EXPECT_EQ(source.Remaining(), 0U);
        EXPECT_EQ(world.Working.HasDept.values, c.expected);
        for (const Department department : kAllDepartments) {
            EXPECT_EQ(world.Working.DeptQuality[department],
                      world.Working.HasDept[department] == 1 ? 9 : 0);
        }
    }
}

// A range of rolls or ratings, both ends included, and what it gives.
template <typename Result>
struct Row {
    Number lowest;
    Number highest;
    Result result;
};

template <typename Result, std::size_t N>
Result Look(const Row<Result> (&table)[N], Number value) {
    const auto* const row = std::find_if(std::begin(table), std::end(table), [&](const auto& r) {
        return r.lowest <= value && value <= r.highest;
    });
    if (row == std::end(table)) {
        ADD_FAILURE() << value << " is in no row of the table";
        return Result{};
    }
    return row->result;
}

constexpr Number kBelowAll = std::numeric_limits<Number>::min();
constexpr Number kAboveAll = std::numeric_limits<Number>::max();

// The digit code of a clamped rating, 0 to 10.
std::string_view RatingDigit(Number rating) {
    return std::string_view("0123456789A").substr(static_cast<std::size_t>(rating), 1);
}

struct StudentPopulation {
    Number sp;
    const char* text;
};

// Every population digit with every value drawn: roll = P + value - 5, from -4 to 16.
TEST_F(InstituteTest, StudentPopulationFollowsPopulationAndRoll) {
    const Row<StudentPopulation> kTable[] = {
        {kBelowAll, 7, {0, "0 to 9 students."}},
        {8, 9, {1, "10 to 99 students."}},
        {10, 11, {2, "100 to 999 students."}},
        {12, 12, {3, "1,000 to 9,999 students."}},
        {13, 13, {4, "10,000 to 99,999 students."}},
        {14, 14, {5, "100,000 to 999,999 students."}},
        {15, kAboveAll, {6, "1,000,000 to 9,999,999 students."}},
    };
    struct Population {
        const char* digit;
        Number p;
    };
    const Population populations[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5},
                                      {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}, {"A", 10}};
    for (const Population& population : populations) {
        for (int value = 0; value < 12; ++value) {
            SCOPED_TRACE(std::string(population.digit) + " with " + std::to_string(value));
            const StudentPopulation expected = Look(kTable, population.p + value - 5);
            const WorkingInstitute& institute =
                Generate(population.digit, {0, 0, 1, 0}, {value, 0, 0, 0, 0}, 1);
            EXPECT_EQ(institute.SP, expected.sp);
            EXPECT_EQ(institute.SPText, expected.text);
        }
    }
}

// Every SP with every value drawn and every IR modifier: raw IR = value + 5 - SP + modifier, from
// -3 to 18, clamped to 0 to 10.
TEST_F(InstituteTest, InstructorRatingClampsAndReadsItsText) {
    const Row<const char*> kTexts[] = {
        {10, 10, "Total Individual Attention."},
        {8, 9, "Moderate Individual Attention."},
        {6, 7, "Limited Individual Attention."},
        {4, 5, "Medium-Sized Classes."},
        {2, 3, "Large Classes."},
        {0, 1, "Correspondence Courses/Extremely Large Classes."},
    };
    // Population A: the SP roll is value + 5, so these rolls give SP 0 to 6.
    const std::array<int, 7> kSpValue{0, 3, 5, 7, 8, 9, 10};
    struct Modifier {
        Kinds present;
        Number ir;
    };
    const Modifier modifiers[] = {{{0, 0, 0, 0}, 0}, {{1, 0, 0, 0}, -2}, {{0, 0, 0, 1}, 2}};
    for (const Modifier& modifier : modifiers) {
        for (Number sp = 0; sp <= 6; ++sp) {
            for (int value = 0; value < 12; ++value) {
                const Number raw = value + 5 - sp + modifier.ir;
                SCOPED_TRACE("raw IR " + std::to_string(raw) + " (SP " + std::to_string(sp) +
                             ", value " + std::to_string(value) + ")");
                const Number clamped = std::clamp(raw, 0, 10);
                // The ND roll of 0 gives one department with each of these kinds.
                const WorkingInstitute& institute =
                    Generate("A", modifier.present, {kSpValue.at(sp), value, 0, 0, 0}, 1);
                ASSERT_EQ(institute.SP, sp);
                EXPECT_EQ(institute.IR, clamped);
                EXPECT_EQ(institute.IRDigit, RatingDigit(clamped));
                EXPECT_EQ(institute.IRText, Look(kTexts, clamped));
            }
        }
    }
}

// Every value drawn with every AM modifier: raw AM = value + modifier, from -2 to 12, clamped to 0
// to 10.
TEST_F(InstituteTest, AmenitiesRatingClampsAndReadsItsText) {
    const Row<const char*> kTexts[] = {
        {10, 10, "Total Luxury."},     {8, 9, "Moderate Luxury."},
        {6, 7, "Limited Luxury."},     {4, 5, "Limited Spartan Atmosphere."},
        {2, 3, "Spartan Atmosphere."}, {0, 1, "Totally Spartan Atmosphere."},
    };
    struct Modifier {
        Kinds present;
        Number am;
        int departments;  // from an ND roll of 0
    };
    const Modifier modifiers[] = {
        {{0, 0, 0, 0}, 0, 1}, {{1, 0, 0, 0}, -2, 1}, {{0, 1, 0, 0}, 1, 2}, {{0, 0, 1, 0}, -1, 1}};
    for (const Modifier& modifier : modifiers) {
        for (int value = 0; value < 12; ++value) {
            const Number raw = value + modifier.am;
            SCOPED_TRACE("raw AM " + std::to_string(raw) + " (value " + std::to_string(value) +
                         ")");
            const Number clamped = std::clamp(raw, 0, 10);
            const WorkingInstitute& institute =
                Generate("5", modifier.present, {5, 0, value, 0, 0}, modifier.departments);
            EXPECT_EQ(institute.AM, clamped);
            EXPECT_EQ(institute.AMDigit, RatingDigit(clamped));
            EXPECT_EQ(institute.AMText, Look(kTexts, clamped));
        }
    }
}

// The quality roll is (IR + AM) / 2, rounded down, + value - 3, from the clamped ratings; every
// value with ratings that give 2 (2.5 rounded down), 3 and 10 reaches rolls from -1 to 18.
TEST_F(InstituteTest, OverallQualityFollowsTheQualityRoll) {
    const Row<Number> kTable[] = {
        {kBelowAll, 2, 0}, {3, 4, 1}, {5, 6, 2}, {7, 8, 3}, {9, 12, 4}, {13, kAboveAll, 5},
    };
    struct Ratings {
        int irValue;  // IR = value + 5 with SP 0, clamped to 10
        int amValue;  // AM = value, clamped to 10
        Number half;
    };
    const Ratings ratings[] = {{0, 0, 2}, {0, 1, 3}, {11, 11, 10}};
    for (const Ratings& r : ratings) {
        for (int value = 0; value < 12; ++value) {
            const Number roll = r.half + value - 3;
            SCOPED_TRACE("quality roll " + std::to_string(roll) + " (ratings rolls " +
                         std::to_string(r.irValue) + "/" + std::to_string(r.amValue) + ")");
            const WorkingInstitute& institute =
                Generate("5", {0, 0, 0, 0}, {5, r.irValue, r.amValue, value, 0}, 1);
            EXPECT_EQ(institute.QI, Look(kTable, roll));
        }
    }
}

// ND = value + modifier, from -2 to 6, kept within 1 to 5: no report shows "ND: 0" or an
// institute without departments. Each kind alone, in a whole run.
TEST_F(InstituteTest, DepartmentCountStaysWithinOneToFive) {
    struct Alone {
        Kinds present;
        Number nd;  // its modifier
    };
    const Alone kinds[] = {
        {{1, 0, 0, 0}, -2}, {{0, 1, 0, 0}, 2}, {{0, 0, 1, 0}, 0}, {{0, 0, 0, 1}, -1}};
    for (const Alone& kind : kinds) {
        for (int value = 0; value < 5; ++value) {
            const Number nd = std::clamp(value + kind.nd, 1, 5);
            SCOPED_TRACE(::testing::PrintToString(kind.present) + ", ND roll " +
                         std::to_string(value));
            // Law 4 and UAP 7 give targets 9 / 11 / 9 / 3: a presence roll of 2 meets each, 13
            // none. Then SP 0, the ratings' rolls and ND department rolls and qualities.
            std::vector<Roll> rolls{{12, 7}};
            std::transform(kind.present.begin(), kind.present.end(), std::back_inserter(rolls),
                           [](Flag flag) {
                               return Roll{12, flag == 1 ? 0 : 11};
                           });
            rolls.insert(rolls.end(), {{12, 5}, {12, 0}, {12, 0}, {12, 0}, {5, value}});
            for (int i = 0; i < nd; ++i) rolls.push_back({5, i});
            for (int i = 0; i < nd; ++i) rolls.push_back({9, 4});

            const std::string report = Run("5", "4", rolls);
            EXPECT_NE(report.find("Number of Departments Within the Institute (ND): " +
                                  std::to_string(nd) + "\r\n"),
                      std::string::npos);
            std::size_t lines = 0;
            for (std::size_t at = report.find(" Department Quality ("); at != std::string::npos;
                 at = report.find(" Department Quality (", at + 1)) {
                ++lines;
            }
            EXPECT_EQ(lines, static_cast<std::size_t>(nd));
        }
    }
}

}  // namespace
}  // namespace mindwell
