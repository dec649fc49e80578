// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook writer's cost against the CSV writer's: mindwell-cli --format xlsx and --format
// csv on the same lists of 500 and 10,000 worlds with a fixed seed, each run's CPU time (user
// and system, the temporary files' writing included), rounds alternating the two so that a slow
// spell of the machine falls on both; medians and their ratio.
//
// workbook_bench MINDWELL_CLI FOLDER [ROUNDS]
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "result_table.h"

namespace mindwell::bench {
namespace {

// A sector's worth of invented worlds in a comma-separated table: hex, name, UWP.
std::string WriteList(const std::string& folder, int worlds) {
    const std::string path = folder + "/worlds-" + std::to_string(worlds) + ".csv";
    std::ofstream file(path, std::ios::binary);
    file << "Hex,Name,UWP\r\n";
    constexpr std::string_view kUwps[] = {"B867889-C", "C5749A0-D", "E200000-0",
                                          "A777759-C", "X9A5B47-3", "D768521-7"};
    for (int world = 0; world < worlds; ++world) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02d%02d", world / 40 % 100 + 1, world % 40 + 1);
        file << hex << ",Orsol Reach " << world << ',' << kUwps[world % 6] << "\r\n";
    }
    return path;
}

double RunMilliseconds(const std::string& program, const std::string& list, const char* format,
                       const std::string& output) {
    const ChildRun run =
        RunChild({program, "--worlds", list, "--seed", "42", "--format", format}, {}, output);
    if (run.exitStatus != 0) std::fprintf(stderr, "workbook_bench: %s failed\n", format);
    return static_cast<double>(run.cpu.count()) / 1e6;
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 3) {
        std::fprintf(stderr, "usage: workbook_bench MINDWELL_CLI FOLDER [ROUNDS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string folder = argv[2];
    const int rounds = argc > 3 ? std::stoi(argv[3]) : 15;
    for (const int worlds : {500, 10'000}) {
        const std::string list = WriteList(folder, worlds);
        std::vector<double> csv, xlsx;
        for (int round = 0; round < rounds; ++round) {
            csv.push_back(RunMilliseconds(program, list, "csv", folder + "/table.csv"));
            xlsx.push_back(RunMilliseconds(program, list, "xlsx", folder + "/table.xlsx"));
        }
        const std::string count = worlds == 500 ? "500" : "10,000";
        PrintRow("CLI workbook (--format xlsx), " + count + " worlds",
                 Fixed(Median(xlsx), 1) + " ms a run",
                 Fixed(Median(csv), 1) + " ms (--format csv, the same worlds)",
                 Fixed(Median(xlsx) / Median(csv), 2) + "x", "measured", "-");
    }
    return 0;
}
