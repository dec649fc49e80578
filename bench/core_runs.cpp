// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core benchmark's work a fixed number of times, for counting instructions with callgrind,
// which gives the same count on every run where timings on a shared machine wander:
//
//   valgrind --tool=callgrind build-bench/bench/core_runs run 10000
//
// "run": whole runs with their reports, population A and law 5; "floor": 24 draws and 1,207
// bytes appended to a reserved string. Count 1 and 10,001 and divide the difference by 10,000.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "generator.h"
#include "program_random_source.h"
#include "report_text.h"

int main(int argc, char* argv[]) {
    const std::string_view mode = argc > 1 ? argv[1] : "run";
    const long runs = argc > 2 ? std::atol(argv[2]) : 10'000;
    mindwell::ProgramRandomSource source;
    std::size_t bytes = 0;
    double sum = 0;
    if (mode == "floor") {
        const std::string report(1207, 'x');
        for (long run = 0; run < runs; ++run) {
            for (int draw = 0; draw < 24; ++draw) sum += source.Next();
            std::string text;
            text.reserve(report.size());
            text.append(report);
            bytes += text.size();
        }
    } else {
        mindwell::Generator generator(source);
        for (long run = 0; run < runs; ++run) {
            bytes += mindwell::ComposeReportText(generator.Run("A", "5")).size();
        }
    }
    // Printed, so that the compiler keeps the work.
    std::printf("%zu bytes, sum %f\n", bytes, sum);
    return 0;
}
