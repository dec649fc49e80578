// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one loop over a list of worlds, for mindwell-cli and the page alike: each entry in the
// list's order, each world rolled (every one of its runs, each from the next seed, or its latest
// run where it was rolled again) and each run or line that is no world handed to a sink, which
// writes or gathers it.
#pragma once

#include <cstdint>

#include "again_plan.h"
#include "report_seeds.h"
#include "world_list_parser.h"
#include "world_runner.h"

namespace mindwell::runs {

// What a roll hands on, in the list's order.
class RollSink {
public:
    RollSink() = default;
    RollSink(const RollSink&) = delete;
    RollSink& operator=(const RollSink&) = delete;
    virtual ~RollSink() = default;

    // One run of a world. False stops the roll, as where the output can no longer be written.
    virtual bool Run(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run) = 0;
    // A line that should have been a world, numbered from 1 (0 where the list broke off between
    // lines). False stops the roll.
    virtual bool Bad(std::uint64_t line, const lists::BadLine& bad) = 0;
};

// How the worlds are rolled: from which seed, how many runs each, and which worlds were rolled
// again (each then shown with its latest run; with one run a world).
struct RollPlan {
    std::uint64_t firstSeed = 0;
    std::uint64_t count = 1;
    AgainPlan again;
};

// Rolls each world as it is given, at the list's next place.
class ListRoller {
public:
    ListRoller(const RollPlan& plan, RollSink& sink)
        : plan_(plan), seeds_(plan_.firstSeed), sink_(sink) {}

    // The entry's world rolled, or its line handed on; false once the sink has stopped the roll,
    // after which nothing more is rolled.
    bool Take(const lists::ListEntry& entry);
    bool Take(const WorldInputs& world);

    // How many worlds were given.
    std::uint64_t Worlds() const { return place_; }

private:
    RollPlan plan_;
    ReportSeeds seeds_;
    RollSink& sink_;
    WorldRunner runner_;
    std::uint64_t place_ = 0;
    bool stopped_ = false;
};

// Every entry of the list, read to its end unless the sink stops the roll; gives how many worlds
// were rolled.
std::uint64_t RollList(lists::WorldListParser& list, const RollPlan& plan, RollSink& sink);

}  // namespace mindwell::runs
