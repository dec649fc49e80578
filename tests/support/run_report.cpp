// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_report.h"

#include "generator.h"
#include "report_text.h"
#include "script_fault.h"
#include "seeded_random_source.h"

namespace mindwell::testing {
namespace {

// Each call builds a fresh Generator on the given source, so nothing carries over between reports;
// the text comes from ComposeReportText on what Run returns.
std::string ReportOfRun(RandomSource& source, std::string_view population, std::string_view law) {
    Generator generator(source);
    return ComposeReportText(generator.Run(population, law));
}

}  // namespace

std::string ReportFromRolls(std::string_view population, std::string_view law,
                            const std::vector<Roll>& rolls) {
    ScriptedRandomSource source(rolls);
    std::string report = ReportOfRun(source, population, law);
    // Checked only after the run ends: rolls left over fail the test, but the report is still
    // returned so the test can go on checking it.
    if (source.Remaining() != 0) {
        FailScriptedTest("the run left " + std::to_string(source.Remaining()) +
                         " of its rolls unplayed");
    }
    return report;
}

std::string ReportFromSeed(std::string_view population, std::string_view law, std::uint64_t seed) {
    SeededRandomSource source(seed);
    return ReportOfRun(source, population, law);
}

}  // namespace mindwell::testing
