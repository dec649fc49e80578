/*
 * Runs one world per call. The constructor routes the generator's draws and final profile into
 * run_. Run resets the seed, rolls and world, sets population and law, calculates, and returns
 * run_, which the next call overwrites.
 */
#include "world_runner.h"

#include "report_text.h"

namespace mindwell::cli {

WorldRunner::WorldRunner() {
    generator_.setDrawObserver([this](const DrawRecord& draw) { run_.rolls.push_back(draw); });
    generator_.setDisplayDetails(
        [this](const WorldProfile& world) { run_.report = ComposeReportText(world); });
}

const GeneratedRun& WorldRunner::Run(const World& world, std::uint64_t seed) {
    source_ = SeededRandomSource(seed);
    run_.rolls.clear();
    generator_.ClearWorld();
    generator_.World.PopulationDigit = world.population;
    generator_.World.LawLevel = world.law;
    generator_.UAPCalculations();
    return run_;
}

}  // namespace mindwell::cli
