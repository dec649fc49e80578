// Launch to first paint and peak memory of mindwell beside an empty Qt widget window, on the
// platform that QT_QPA_PLATFORM names, run by run in turn (A B A B). The time runs from just
// before the program is started to the first frame of its window, which first_paint_probe.so,
// preloaded into both, reports.
//
// window_launch_bench MINDWELL EMPTY_WINDOW PROBE_LIBRARY PLATFORM_LABEL [RUNS]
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

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 5) {
        std::fprintf(
            stderr,
            "usage: window_launch_bench MINDWELL EMPTY_WINDOW PROBE_LIBRARY PLATFORM_LABEL "
            "[RUNS]\n");
        return 2;
    }
    const std::string mindwell = argv[1];
    const std::string empty = argv[2];
    const std::string probe = argv[3];
    const std::string platform = argv[4];
    const int runs = argc > 5 ? std::stoi(argv[5]) : 11;

    // One launch of each first, unmeasured, so that both start from a warm file cache.
    LaunchOnce(empty, probe);
    LaunchOnce(mindwell, probe);
    std::vector<double> emptyMs, mindwellMs, emptyKb, mindwellKb;
    for (int run = 0; run < runs; ++run) {
        const Launch a = LaunchOnce(empty, probe);
        const Launch b = LaunchOnce(mindwell, probe);
        emptyMs.push_back(a.milliseconds);
        emptyKb.push_back(a.kilobytes);
        mindwellMs.push_back(b.milliseconds);
        mindwellKb.push_back(b.kilobytes);
    }

    const double time = Median(mindwellMs) / Median(emptyMs);
    const double memory = Median(mindwellKb) / Median(emptyKb);
    PrintRow("window launch to first paint, " + platform, Fixed(Median(mindwellMs), 1) + " ms",
             Fixed(Median(emptyMs), 1) + " ms (empty window)", Fixed(time, 2) + "x", "<= 1.3x",
             Verdict(time, 1.3));
    PrintRow("window peak memory at first paint, " + platform,
             Fixed(Median(mindwellKb) / 1024, 1) + " MB",
             Fixed(Median(emptyKb) / 1024, 1) + " MB (empty window)", Fixed(memory, 2) + "x",
             "<= 1.2x", Verdict(memory, 1.2));
    return 0;
}
