// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's odds, measured over many seeded runs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "generator.h"
#include "procedure_door.h"
#include "seeded_random_source.h"

namespace mindwell {
namespace {

// Pearson's chi-square of observed counts against equal expected counts.
double ChiSquareUniform(const std::vector<long>& counts, long total) {
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    return std::accumulate(counts.begin(), counts.end(), 0.0, [&](double sum, long count) {
        const double deviation = static_cast<double>(count) - expected;
        return sum + deviation * deviation / expected;
    });
}

TEST(StatisticsTest, DrawIsUniformAndStaysInRange) {
    // Critical values of chi-square at p = 0.001 for n - 1 degrees of freedom.
    struct Case {
        int n;
        double critical;
    };
    SeededRandomSource source(12345);
    Generator generator(source);
    testing::ProcedureDoor procedures(generator);
    for (const Case c : {Case{5, 18.47}, Case{9, 26.12}, Case{12, 31.26}}) {
        SCOPED_TRACE(c.n);
        constexpr long kDraws = 1'000'000;
        std::vector<long> counts(static_cast<std::size_t>(c.n));
        for (long i = 0; i < kDraws; ++i) {
            const int value = procedures.Draw(c.n, "test");
            ASSERT_GE(value, 0);
            ASSERT_LT(value, c.n);
            ++counts[static_cast<std::size_t>(value)];
        }
        EXPECT_LT(ChiSquareUniform(counts, kDraws), c.critical);
    }
}

// A kind with target T is present with chance (T - 1) / 12. Counted per target over a million
// runs across every law level the lists offer, so every target of the table is met.
TEST(StatisticsTest, KindsArePresentWithTheirTargetsOdds) {
    SeededRandomSource source(987654321);
    Generator generator(source);
    std::array<long, 14> trials{};
    std::array<long, 14> present{};
    std::vector<long> attitudes(12);
    const std::array<const char*, 10> laws{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A+"};
    constexpr long kRuns = 1'000'000;
    for (long run = 0; run < kRuns; ++run) {
        const WorldProfile& world =
            generator.Run("7", laws[static_cast<std::size_t>(run) % laws.size()]);
        ++attitudes[static_cast<std::size_t>(world.UAPValue)];
        for (const InstitutionKind kind : kAllKinds) {
            const auto target = static_cast<std::size_t>(world.PresenceTarget[kind]);
            ++trials[target];
            present[target] += world.Present[kind];
        }
    }
    EXPECT_LT(ChiSquareUniform(attitudes, kRuns), 31.26);
    for (std::size_t target = 1; target < trials.size(); ++target) {
        if (trials[target] == 0) continue;
        SCOPED_TRACE("target " + std::to_string(target));
        const double expected = static_cast<double>(target - 1) / 12.0;
        const double observed =
            static_cast<double>(present[target]) / static_cast<double>(trials[target]);
        const double sigma =
            std::sqrt(expected * (1 - expected) / static_cast<double>(trials[target]));
        // Five standard deviations: chance cannot fail it, and a target off by one moves the
        // frequency by 1/12, far more.
        EXPECT_NEAR(observed, expected, 5 * sigma + 1e-12);
    }
    EXPECT_GT(trials[1], 0);
    EXPECT_GT(trials[11], 0);
}

// Every run takes 1 + 4 draws, then 5 + 2 x ND for each institute, in this order.
TEST(StatisticsTest, EveryRunTakesItsDrawsInOrder) {
    SeededRandomSource source(42);
    Generator generator(source);
    std::vector<std::string> purposes;
    generator.SetRollObserver([&](const RollRecord& draw) { purposes.emplace_back(draw.purpose); });
    const std::array<const char*, 4> presence{"presence Commercial", "presence Educational",
                                              "presence Government", "presence SecretSociety"};
    const std::array<const char*, 5> quality{"quality TP", "quality CL", "quality AW", "quality TK",
                                             "quality TL"};
    for (int run = 0; run < 5000; ++run) {
        purposes.clear();
        const WorldProfile& world = generator.Run("9", (run % 2 == 0) ? "3" : "6");

        std::vector<std::string> expected{"attitude", presence[0], presence[1], presence[2],
                                          presence[3]};
        for (const InstitutionKind kind : kAllKinds) {
            if (world.Present[kind] == 0) continue;
            const InstituteRecord& record = world.Record[kind];
            expected.insert(expected.end(), {"SP", "IR", "AM", "QI", "ND"});
            expected.insert(expected.end(), static_cast<std::size_t>(record.ND), "department");
            for (const Department department : kAllDepartments) {
                if (record.HasDept[department] == 1) {
                    expected.emplace_back(quality[static_cast<std::size_t>(department)]);
                }
            }
        }
        ASSERT_EQ(purposes, expected) << "run " << run;
    }
}

}  // namespace
}  // namespace mindwell
