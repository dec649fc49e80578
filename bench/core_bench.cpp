// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run with its report, against a floor of the same work without any rules: the same
// number of draws from the same generator and the same number of bytes appended to a string.
#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.h"
#include "generator.h"
#include "program_random_source.h"
#include "report_text.h"
#include "seeded_random_source.h"

namespace mindwell {
namespace {

// Law level 4 to 7 gives the most institutes on average, and population A the largest.
constexpr const char* kPopulation = "A";
constexpr const char* kLaw = "5";

struct RunShape {
    long draws = 0;
    long reportBytes = 0;
};

// The average draws and report length of a run with the benchmark's inputs.
RunShape AverageRun() {
    constexpr long kRuns = 100'000;
    SeededRandomSource source(1);
    Generator generator(source);
    RunShape total;
    generator.SetRollObserver([&](const RollRecord&) { ++total.draws; });
    for (long run = 0; run < kRuns; ++run) {
        total.reportBytes +=
            static_cast<long>(ComposeReportText(generator.Run(kPopulation, kLaw)).size());
    }
    return {total.draws / kRuns, total.reportBytes / kRuns};
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/run"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_WholeRun(benchmark::State& state) {
    ProgramRandomSource source;
    Generator generator(source);
    std::size_t reportBytes = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        const std::string report = ComposeReportText(generator.Run(kPopulation, kLaw));
        reportBytes += report.size();
        benchmark::DoNotOptimize(report.data());
    }
    ReportAllocations(state, before);
    state.counters["bytes/run"] =
        static_cast<double>(reportBytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeRun);

void BM_Floor(benchmark::State& state) {
    static const RunShape shape = AverageRun();
    ProgramRandomSource source;
    const std::string bytes(static_cast<std::size_t>(shape.reportBytes), 'x');
    const long before = AllocationCount();
    for (auto _ : state) {
        double sum = 0;
        for (long draw = 0; draw < shape.draws; ++draw) sum += source.Next();
        benchmark::DoNotOptimize(sum);
        std::string report;
        report.reserve(bytes.size());
        report.append(bytes);
        benchmark::DoNotOptimize(report.data());
    }
    ReportAllocations(state, before);
    state.counters["draws/run"] = static_cast<double>(shape.draws);
}
BENCHMARK(BM_Floor);

}  // namespace
}  // namespace mindwell

BENCHMARK_MAIN();
