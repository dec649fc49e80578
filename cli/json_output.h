// The JSON Lines format: one object a run, with the inputs, the seed, the world's attitude and
// institutions, every die and the report, so a run can be read, checked and replayed by tools.
#pragma once

#include <nlohmann/json.hpp>

#include <ostream>

#include "world_runner.h"

namespace mindwell::cli {

nlohmann::ordered_json RunJson(const World& world, const RunLabel& label, const GeneratedRun& run);

// The run's object on one line. A world name that is not UTF-8 has its bad bytes replaced.
void WriteJsonLine(std::ostream& out, const World& world, const RunLabel& label,
                   const GeneratedRun& run);

}  // namespace mindwell::cli
