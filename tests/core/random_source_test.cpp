// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "program_random_source.h"
#include "run_report.h"
#include "scripted_random_source.h"
#include "seeded_random_source.h"
#include "xoshiro256.h"

namespace mindwell {
namespace {

std::uint64_t Bits53(double value) {
    return static_cast<std::uint64_t>(value * 0x1.0p53);
}

TEST(Xoshiro256Test, MatchesThePublishedReferenceOutputs) {
    std::uint64_t splitMixState = 0;
    EXPECT_EQ(SplitMix64(splitMixState), 0xE220A8397B1DCDAFULL);

    auto engine = Xoshiro256::FromState({1, 2, 3, 4});
    const std::array<std::uint64_t, 4> expected{11520, 0, 1509978240, 1215971899390074240};
    for (const std::uint64_t value : expected) {
        EXPECT_EQ(engine(), value);
    }
}

// These values hold on every machine and compiler; a change here breaks every saved seed.
TEST(SeededRandomSourceTest, GivesPinnedValuesForAFixedSeed) {
    SeededRandomSource source(20261212);
    std::vector<std::uint64_t> values;
    std::uint64_t checksum = 0xCBF29CE484222325ULL;  // FNV-1a over the 53-bit values
    for (int i = 0; i < 1000; ++i) {
        const double r = source.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        values.push_back(Bits53(r));
        checksum = (checksum ^ values.back()) * 0x100000001B3ULL;
    }
    EXPECT_EQ(values[0], 0x1D81A5EB0DAA64ULL);
    EXPECT_EQ(values[1], 0xB0035AF33B523ULL);
    EXPECT_EQ(values[999], 0x9267903C0E109ULL);
    EXPECT_EQ(checksum, 0x905F84C530E70646ULL);

    source.Reseed();
    EXPECT_EQ(Bits53(source.Next()), 0x12FBD6669261DAULL);
}

TEST(SeededRandomSourceTest, ReseedsFollowFromTheSeed) {
    SeededRandomSource first(7);
    SeededRandomSource second(7);
    SeededRandomSource other(8);
    for (int reseed = 0; reseed < 3; ++reseed) {
        const double value = first.Next();
        EXPECT_EQ(value, second.Next());
        EXPECT_NE(value, other.Next());
        first.Reseed();
        second.Reseed();
        other.Reseed();
    }
}

TEST(ProgramRandomSourceTest, StartsAndReseedsUnpredictably) {
    ProgramRandomSource first;
    ProgramRandomSource second;
    EXPECT_NE(first.Next(), second.Next());

    // Reseeds in quick succession, often within one clock tick, still differ.
    std::vector<double> afterReseed;
    for (int i = 0; i < 100; ++i) {
        first.Reseed();
        afterReseed.push_back(first.Next());
    }
    std::sort(afterReseed.begin(), afterReseed.end());
    EXPECT_EQ(std::adjacent_find(afterReseed.begin(), afterReseed.end()), afterReseed.end());
}

TEST(ScriptedRandomSourceTest, PlaysItsRolls) {
    ScriptedRandomSource source({{12, 0}, {12, 11}, {5, 4}});
    EXPECT_EQ(static_cast<int>(source.Next() * 12), 0);
    source.Reseed();
    EXPECT_EQ(static_cast<int>(source.Next() * 12), 11);
    EXPECT_EQ(static_cast<int>(source.Next() * 5), 4);
    EXPECT_EQ(source.Remaining(), 0U);
    EXPECT_EQ(source.ReseedsAt(), std::vector<std::size_t>{1});
}

// Three draws from a script of one roll: what the last of them gives.
double ThirdRollOfOne() {
    ScriptedRandomSource source({{12, 0}});
    source.Next();
    source.Next();
    return source.Next();
}

// A script that does not fit its run fails the test once, with its message, and the run goes on.
TEST(ScriptedRandomSourceTest, FailsTheTestWhenTheScriptDoesNotFitTheRun) {
    static double third = 0;
    EXPECT_NONFATAL_FAILURE(third = ThirdRollOfOne(),
                            "the run asked for more rolls than the script holds (1)");
    EXPECT_EQ(third, 0.5);
    EXPECT_NONFATAL_FAILURE(ScriptedRandomSource({{12, 12}}), "a roll of 12 cannot show 12");
    // A world with no institution (attitude, then four presence rolls of 13), and one roll more.
    static const std::vector<Roll> kOneRollTooMany{{12, 2},  {12, 11}, {12, 11},
                                                   {12, 11}, {12, 11}, {12, 0}};
    EXPECT_NONFATAL_FAILURE(testing::ReportFromRolls("3", "1", kOneRollTooMany),
                            "the run left 1 of its rolls unplayed");
}

}  // namespace
}  // namespace mindwell
