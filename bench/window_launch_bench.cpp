// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Launch to first paint and peak memory of mindwell beside two floors, on the platform that
// QT_QPA_PLATFORM names, run by run in turn (A B C A B C). The floor is a minimal window with the
// same kinds of text; an empty window, which loads no font, is shown beside it for reference. The
// time runs from just before the program is started to the first frame of its window, which
// first_paint_probe.so, preloaded into all three, reports.
//
// window_launch_bench MINDWELL TEXT_WINDOW EMPTY_WINDOW PROBE_LIBRARY PLATFORM_LABEL [RUNS]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "result_table.h"

namespace mindwell::bench {
namespace {

struct Launch {
    double milliseconds = 0;
    double kilobytes = 0;
};

Launch LaunchOnce(const std::string& program, const std::string& probe) {
    const std::string paintFile =
        "/tmp/mindwell-bench-first-paint-" + std::to_string(getpid()) + ".txt";
    std::remove(paintFile.c_str());
    const ChildRun run = RunChild(
        {program}, {"LD_PRELOAD=" + probe, "MINDWELL_BENCH_PAINT_FILE=" + paintFile}, "/dev/null");
    long long paintedAt = 0;
    std::ifstream(paintFile) >> paintedAt;
    std::remove(paintFile.c_str());
    if (run.exitStatus != 0 || paintedAt == 0) {
        std::fprintf(stderr, "window_launch_bench: %s did not report a first paint\n",
                     program.c_str());
        return {};
    }
    const auto started =
        std::chrono::duration_cast<std::chrono::nanoseconds>(run.started.time_since_epoch())
            .count();
    return {static_cast<double>(paintedAt - started) / 1e6, static_cast<double>(run.peakKilobytes)};
}

// The medians of one program's launches.
struct Medians {
    double milliseconds = 0;
    double kilobytes = 0;
};

Medians MediansOf(const std::vector<Launch>& launches) {
    std::vector<double> milliseconds, kilobytes;
    for (const Launch& launch : launches) {
        milliseconds.push_back(launch.milliseconds);
        kilobytes.push_back(launch.kilobytes);
    }
    return {Median(milliseconds), Median(kilobytes)};
}

void PrintRows(const std::string& what, const Medians& measured, const Medians& floor,
               const std::string& floorName, double timeTarget, double memoryTarget) {
    const double time = measured.milliseconds / floor.milliseconds;
    const double memory = measured.kilobytes / floor.kilobytes;
    const auto target = [](double limit) {
        return limit > 0 ? "<= " + Fixed(limit, 2) + "x" : std::string("-");
    };
    const auto verdict = [](double ratio, double limit) {
        return limit > 0 ? Verdict(ratio, limit) : std::string("-");
    };
    PrintRow(what + " launch to first paint", Fixed(measured.milliseconds, 1) + " ms",
             Fixed(floor.milliseconds, 1) + " ms (" + floorName + ")", Fixed(time, 2) + "x",
             target(timeTarget), verdict(time, timeTarget));
    PrintRow(what + " peak memory at first paint", Fixed(measured.kilobytes / 1024, 1) + " MB",
             Fixed(floor.kilobytes / 1024, 1) + " MB (" + floorName + ")", Fixed(memory, 3) + "x",
             target(memoryTarget), verdict(memory, memoryTarget));
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: window_launch_bench MINDWELL TEXT_WINDOW EMPTY_WINDOW PROBE_LIBRARY "
                     "PLATFORM_LABEL [RUNS]\n");
        return 2;
    }
    const std::vector<std::string> programs = {argv[1], argv[2], argv[3]};
    const std::string probe = argv[4];
    const std::string platform = argv[5];
    const int runs = argc > 6 ? std::stoi(argv[6]) : 11;

    // One launch of each first, unmeasured, so that all start from a warm file cache.
    for (const std::string& program : programs) {
        LaunchOnce(program, probe);
    }
    std::vector<std::vector<Launch>> launches(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            launches[i].push_back(LaunchOnce(programs[i], probe));
        }
    }

    const Medians mindwell = MediansOf(launches[0]);
    const Medians text = MediansOf(launches[1]);
    const Medians empty = MediansOf(launches[2]);
    // Time: the window should start as a bare text window does. Memory: the banner's pixels
    // (0.3 MB, any picture of it) are what the window may add.
    PrintRows("window, " + platform + ":", mindwell, text, "text window", 1.05, 1.07);
    PrintRows("text window, " + platform + ":", text, empty, "empty window", 0, 0);
    return 0;
}
