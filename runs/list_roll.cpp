// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_roll.h"

#include <optional>
#include <variant>

namespace mindwell::runs {

bool ListRoller::Take(const lists::ListEntry& entry) {
    if (const auto* world = std::get_if<WorldInputs>(&entry.content)) return Take(*world);
    // Not a world, so a bad line; once stopped, the sink is not called again, since the || skips
    // the call.
    stopped_ = stopped_ || !sink_.Bad(entry.line, std::get<lists::BadLine>(entry.content));
    return !stopped_;
}

bool ListRoller::Take(const WorldInputs& world) {
    if (stopped_) return false;
    // The place is counted before the runs, so the first world is at place 1, and a world is
    // counted even when the roll stops during it.
    place_ += 1;
    for (std::uint64_t run = 1; run <= plan_.count && !stopped_; ++run) {
        const RunLabel label =
            plan_.again.LabelFor(place_, RunLabel{seeds_.Next(), run, plan_.count});
        stopped_ = !sink_.Run(world, label, runner_.Run(world, label.seed));
    }
    return !stopped_;
}

std::uint64_t RollList(lists::WorldListParser& list, const RollPlan& plan, RollSink& sink) {
    ListRoller roller(plan, sink);
    while (const std::optional<lists::ListEntry> entry = list.Next()) {
        if (!roller.Take(*entry)) break;
    }
    return roller.Worlds();
}

}  // namespace mindwell::runs
