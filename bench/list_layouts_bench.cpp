// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli on one invented sector (bench/make_sector.py, its lines repeated) in every layout
// it reads, against the same worlds as a plain list: the CPU time a world costs, the program's
// start-up (a list without worlds) taken off, so that what is left is the reading and the runs.
// Rounds alternate the layouts, so that a slow spell of the machine falls on all of them.
//
// list_layouts_bench MINDWELL_CLI FOLDER WORLDS [ROUNDS]
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "result_table.h"

namespace mindwell::bench {
namespace {

double CpuNanoseconds(const std::string& program, const std::string& list) {
    const ChildRun run = RunChild({program, "--worlds", list, "--seed", "1"}, {}, "/dev/null");
    if (run.exitStatus != 0) std::fprintf(stderr, "list_layouts_bench: %s failed\n", list.c_str());
    return static_cast<double>(run.cpu.count());
}

std::string ListPath(const std::string& folder, const std::string& layout) {
    std::string path = folder;
    path.append("/sector-").append(layout).append(".txt");
    return path;
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 4) {
        std::fprintf(stderr, "usage: list_layouts_bench MINDWELL_CLI FOLDER WORLDS [ROUNDS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string folder = argv[2];
    const double worlds = std::stod(argv[3]);
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 21;
    const std::vector<std::string> layouts{"plain", "columns", "columns-utf16", "tabs", "listing"};

    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        times["start-up"].push_back(CpuNanoseconds(program, folder + "/empty.txt"));
        for (const std::string& layout : layouts) {
            times[layout].push_back(CpuNanoseconds(program, ListPath(folder, layout)));
        }
    }
    const double startUp = Median(times["start-up"]);
    const auto perWorld = [&](const std::string& layout) {
        return (Median(times[layout]) - startUp) / worlds;
    };
    const double plain = perWorld("plain");
    const std::string against = Fixed(plain, 0) + " ns/world (plain list)";
    for (const std::string& layout : layouts) {
        if (layout == "plain") continue;
        const double ratio = perWorld(layout) / plain;
        PrintRow("CLI, " + layout + " list, " + Fixed(worlds, 0) + " worlds",
                 Fixed(perWorld(layout), 0) + " ns/world", against, Fixed(ratio, 3) + "x",
                 "<= 1.1x", Verdict(ratio, 1.1));
    }
    PrintRow("CLI start-up, a list without worlds (taken off above)",
             Fixed(startUp / 1e3, 0) + " us", "", "", "", "");
    return 0;
}
