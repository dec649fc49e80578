// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_runner.h"

#include "report_text.h"

namespace mindwell::runs {

// The constructor registers the draw observer once; it stays in place for every later call to Run.
WorldRunner::WorldRunner() {
    // Every draw the generator makes is appended to run_.rolls, in the order drawn.
    generator_.SetDrawObserver([this](const DrawRecord& draw) { run_.rolls.push_back(draw); });
}

const GeneratedRun& WorldRunner::Run(const WorldInputs& inputs, std::uint64_t seed) {
    // Reassigns source_ itself, the object generator_ was built from.
    source_ = SeededRandomSource(seed);
    // Cleared first, so the rolls hold only this call's draws.
    run_.rolls.clear();
    run_.report = ComposeReportText(generator_.Run(inputs.population, inputs.law));
    return run_;
}

}  // namespace mindwell::runs
