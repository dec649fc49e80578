// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop over a list: what its sink is handed, in which order and from which seeds, and
// that a sink stops it.
#include "list_roll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_bytes.h"
#include "text_output.h"
#include "world_list_parser.h"

namespace mindwell::runs {
namespace {

// Each run as its header line, each bad line as its number and reason; stops the roll at the
// run numbered `stopAt` (from 1), if any.
class Recorded final : public RollSink {
public:
    // With the default of zero the sink never stops the roll, because the count is raised before
    // it is compared and so is at least one.
    explicit Recorded(std::size_t stopAt = 0) : stopAt_(stopAt) {}

    // Returns false only for the run numbered stopAt, counting from 1, so that run is recorded
    // before the roll stops.
    bool Run(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run) override {
        EXPECT_FALSE(run.report.empty());
        events.push_back(HeaderLine(inputs, label));
        return ++runs_ != stopAt_;
    }
    // A bad line never stops the roll; it is recorded as "line: reason", the form of kNoUwp.
    bool Bad(std::uint64_t line, const lists::BadLine& bad) override {
        events.push_back(std::to_string(line) + ": " + bad.reason);
        return true;
    }

    std::vector<std::string> events;

private:
    std::size_t stopAt_;
    std::size_t runs_ = 0;
};

constexpr std::string_view kList =
    "Veyrin B867889-C\nlost world\nOrsol C5749A0-D\nTamsin E200000-0\n";
const std::string kNoUwp = "2: no UWP on the line; a UWP is a word such as B867889-C";

// The count RollList returns is the number of worlds rolled, three here, since the bad line is not
// counted.
std::uint64_t Rolled(const RollPlan& plan, RollSink& sink) {
    lists::TextBytes bytes(kList);
    lists::WorldListParser parser(bytes);
    return RollList(parser, plan, sink);
}

TEST(ListRollTest, HandsOnEveryRunAndBadLineInTheListsOrderEachFromTheNextSeed) {
    Recorded sink;
    EXPECT_EQ(Rolled(RollPlan{7, 2, {}}, sink), 3U);
    const std::vector<std::string> expected{
        "# Veyrin, UWP B867889-C (population 8, law 9), run 1 of 2, seed 7",
        "# Veyrin, UWP B867889-C (population 8, law 9), run 2 of 2, seed 7191089600892374487",
        kNoUwp,
        "# Orsol, UWP C5749A0-D (population 9, law 0), run 1 of 2, seed 309689372594955804",
        "# Orsol, UWP C5749A0-D (population 9, law 0), run 2 of 2, seed 16616101746815609346",
        "# Tamsin, UWP E200000-0 (population 0, law 0), run 1 of 2, seed 10753165928301472203",
        "# Tamsin, UWP E200000-0 (population 0, law 0), run 2 of 2, seed 8346079845500723674",
    };
    EXPECT_EQ(sink.events, expected);
}

TEST(ListRollTest, AWorldRolledAgainTakesItsLatestRunAndTheOthersKeepTheirSeeds) {
    Recorded sink;
    // Orsol shows run 3 of 3, and Tamsin takes seed 309689372594955804, the seed Orsol's first run
    // had in the test above.
    EXPECT_EQ(Rolled(RollPlan{7, 1, AgainPlan(7, {2, 2})}, sink), 3U);
    const std::vector<std::string> expected{
        "# Veyrin, UWP B867889-C (population 8, law 9), run 1 of 1, seed 7",
        kNoUwp,
        "# Orsol, UWP C5749A0-D (population 9, law 0), run 3 of 3, seed 17451177156729049002",
        "# Tamsin, UWP E200000-0 (population 0, law 0), run 1 of 1, seed 309689372594955804",
    };
    EXPECT_EQ(sink.events, expected);
}

TEST(ListRollTest, ASinkThatStopsTheRollIsHandedNothingMore) {
    Recorded sink(2);
    // Stopping at Veyrin's second run leaves one world rolled and two events, so the bad line
    // after it is never handed on.
    EXPECT_EQ(Rolled(RollPlan{7, 2, {}}, sink), 1U);
    EXPECT_EQ(sink.events.size(), 2U);

    Recorded single(1);
    ListRoller roller(RollPlan{7, 1, {}}, single);
    // Without a UWP, the header gives only the population and the law.
    EXPECT_FALSE(roller.Take(WorldInputs{"Veyrin", {}, {}, "8", "9"}));
    // Once the sink has stopped the roll, each later Take returns false and hands on nothing, a
    // bad line included.
    EXPECT_FALSE(roller.Take(WorldInputs{"Orsol", {}, {}, "9", "0"}));
    EXPECT_FALSE(roller.Take(lists::ListEntry{3, lists::BadLine{"no UWP", "x"}}));
    EXPECT_EQ(roller.Worlds(), 1U);
    EXPECT_EQ(single.events,
              std::vector<std::string>{"# Veyrin, population 8, law 9, run 1 of 1, seed 7"});
}

}  // namespace
}  // namespace mindwell::runs
