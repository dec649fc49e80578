// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the generator for one world from one seed, as a window started afresh would make
// it once the two inputs are chosen, keeping every roll it asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator.h"
#include "seeded_random_source.h"
#include "world_inputs.h"

namespace mindwell::runs {

using lists::WorldInputs;

// Where a run stands in the output: its seed, and which of the world's runs it is.
struct RunLabel {
    std::uint64_t seed = 0;
    std::uint64_t run = 1;  // 1-based
    std::uint64_t count = 1;
};

struct GeneratedRun {
    const WorldProfile& profile;    // the finished world: the generator's own, not a copy
    std::vector<RollRecord> rolls;  // every roll, in the order drawn
    std::string report;             // the report text, CR LF line ends
};

class WorldRunner {
public:
    WorldRunner();
    WorldRunner(const WorldRunner&) = delete;
    WorldRunner& operator=(const WorldRunner&) = delete;

    // Valid until the next call.
    const GeneratedRun& Run(const WorldInputs& inputs, std::uint64_t seed);

private:
    SeededRandomSource source_{0};
    Generator generator_{source_};
    GeneratedRun run_{generator_.Profile(), {}, {}};
};

}  // namespace mindwell::runs
