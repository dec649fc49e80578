// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worlds of a list rolled again one at a time, each taking its next run while every other world
// keeps its own: named by their places among the list's worlds (from 1), in the order they were
// rolled again. Each roll again takes the next seed of a sequence of its own, mixed from the
// list's seed, so that no world's first run changes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "world_runner.h"

namespace mindwell::runs {

class AgainPlan {
public:
    AgainPlan() = default;  // no world rolled again
    AgainPlan(std::uint64_t listSeed, const std::vector<std::uint64_t>& places);

    // The run shown for the world at `place`: `first`, its first run, unless it was rolled again.
    RunLabel LabelFor(std::uint64_t place, const RunLabel& first) const;

    // The greatest place named, 0 for none: a list of fewer worlds cannot have been rolled so.
    std::uint64_t LastPlace() const { return labels_.empty() ? 0 : labels_.rbegin()->first; }

private:
    std::map<std::uint64_t, RunLabel> labels_;
};

// "2,5,2" as the places it names, each a whole number from 1; nothing for anything else.
std::optional<std::vector<std::uint64_t>> ParsePlaces(std::string_view text);

}  // namespace mindwell::runs
