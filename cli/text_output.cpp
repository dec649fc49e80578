/*
 * Formats a run's text report. When headers are on, it is preceded by one "#" line naming the
 * world, its population and law (after its UWP when there is one), the run out of the count, and
 * the seed. Headers are left out only for one world run once from a seed the user gave.
 */
#include "text_output.h"

namespace mindwell::cli {

bool ShowsHeaderLines(const Options& options) {
    const bool oneWorld = std::holds_alternative<World>(options.worlds);
    return !(oneWorld && options.count == 1 && options.seed.has_value());
}

// For example "# UWP B867889-C (population 8, law 9), run 2 of 3, seed 42".
std::string HeaderLine(const World& world, const RunLabel& label) {
    std::string line = "# ";
    if (world.name) line += *world.name + ", ";
    const std::string inputs = "population " + world.population + ", law " + world.law;
    if (world.uwp) {
        line += "UWP " + *world.uwp + " (" + inputs + ")";
    } else {
        line += inputs;
    }
    line += ", run " + std::to_string(label.run) + " of " + std::to_string(label.count) +
            ", seed " + std::to_string(label.seed);
    return line;
}

void WriteTextReport(std::ostream& out, const World& world, const RunLabel& label,
                     const GeneratedRun& run, bool withHeader) {
    // The header ends as the report's lines do, so the whole output keeps one line end.
    if (withHeader) out << HeaderLine(world, label) << "\r\n";
    out << run.report;
}

}  // namespace mindwell::cli
