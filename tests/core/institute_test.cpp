// One institute from given dice: the modifiers that the kinds present give, and the rule that
// picks departments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace mindwell {
namespace {

using InstituteTest = testing::ScriptedRunTest;
using Kinds = std::array<Flag, 4>;  // Commercial, Educational, Government, SecretSociety

TEST_F(InstituteTest, ModifiersDependOnWhichKindsArePresent) {
    struct Case {
        const char* name;
        Kinds present;
        Number ir, am, qi, nd;  // from SP 0 and the dice below
    };
    const Case cases[] = {
        {"none", {0, 0, 0, 0}, 7, 5, 3, 3},
        {"commercial", {1, 0, 0, 0}, 5, 3, 1, 1},                  // -2, -2, -2, -2
        {"educational", {0, 1, 0, 0}, 7, 6, 4, 5},                 // 0, +1, +2, +2
        {"government", {0, 0, 1, 0}, 7, 4, 3, 3},                  // 0, -1, 0, 0
        {"secret society", {0, 0, 0, 1}, 9, 5, 4, 2},              // +2, 0, +2, -1
        {"commercial and secret", {1, 0, 0, 1}, 9, 3, 2, 2},       // +2, -2, -2, -1
        {"educational and government", {0, 1, 1, 0}, 7, 4, 4, 5},  // 0, -1, +2, +2
        {"all four", {1, 1, 1, 1}, 9, 4, 2, 2},                    // +2, -1, -2, -1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.PopulationDigit = "5";
        world.Present.values = c.present;
        // SP roll 5 + 5 - 5, IR die 2, AM die 5, QI die 5, ND die 3; then ND departments in
        // order and a quality of 1 for each.
        std::vector<Die> dice{{12, 5}, {12, 2}, {12, 5}, {12, 5}, {5, 3}};
        for (int i = 0; i < c.nd; ++i) dice.push_back({5, i});
        for (int i = 0; i < c.nd; ++i) dice.push_back({9, 0});
        Play(dice);
        procedures.InstituteCalculations();
        EXPECT_EQ(source.remaining(), 0U);
        EXPECT_EQ(world.Working.IR, c.ir);
        EXPECT_EQ(world.Working.AM, c.am);
        EXPECT_EQ(world.Working.QI, c.qi);
        EXPECT_EQ(world.Working.ND, c.nd);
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
        world.Present.values = {0, 1, 0, 0};  // ND modifier +2, so the ND die is ND - 2
        std::vector<Die> dice{{12, 5}, {12, 2}, {12, 5}, {12, 5}, {5, nd - 2}};
        std::transform(c.rolled.begin(), c.rolled.end(), std::back_inserter(dice),
                       [](int department) {
                           return Die{5, department};
                       });
        for (int i = 0; i < nd; ++i) dice.push_back({9, 8});
        Play(dice);
        procedures.InstituteCalculations();
        EXPECT_EQ(source.remaining(), 0U);
        EXPECT_EQ(world.Working.HasDept.values, c.expected);
        for (const Department department : kAllDepartments) {
            EXPECT_EQ(world.Working.DeptQuality[department],
                      world.Working.HasDept[department] == 1 ? 9 : 0);
        }
    }
}

TEST_F(InstituteTest, StudentPopulationFollowsPopulationAndRoll) {
    struct Case {
        const char* population;
        int die;
        Number sp;
    };
    const Case cases[] = {
        {"1", 0, 0},   // roll -4
        {"3", 9, 0},   // 7
        {"4", 9, 1},   // 8
        {"6", 9, 2},   // 10
        {"8", 9, 3},   // 12
        {"9", 9, 4},   // 13
        {"A", 9, 5},   // 14
        {"A", 10, 6},  // 15
        {"A", 11, 6},  // 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.population) + " with " + std::to_string(c.die));
        world.PopulationDigit = c.population;
        world.Present.values = {0, 0, 1, 0};
        Play({{12, c.die}, {12, 0}, {12, 0}, {12, 0}, {5, 0}, {5, 0}, {9, 0}});
        procedures.InstituteCalculations();
        EXPECT_EQ(world.Working.SP, c.sp);
    }
}

}  // namespace
}  // namespace mindwell
