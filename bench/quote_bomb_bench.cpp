// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli on quote bombs, lists whose every line keeps a quoted field open for the next one
// until a record passes its cap (`x","x` under a comma-separated header, `x"<tab>"x` under a
// tab-separated one), against a plain list of the same size: the CPU time of each, the program's
// start-up (a list without worlds) taken off. Every line of a bomb is a bad line, reported on
// standard error; every line of the plain list is a world, rolled and written as text. Rounds
// alternate the lists, so that a slow spell of the machine falls on all of them.
//
// quote_bomb_bench MINDWELL_CLI FOLDER BYTES [ROUNDS]
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "result_table.h"

namespace mindwell::bench {
namespace {

// A header, then `line` as often as fits in `bytes`.
void WriteList(const std::string& path, const std::string& header, const std::string& line,
               std::size_t bytes) {
    std::ofstream file(path, std::ios::binary);
    file << header;
    for (std::size_t written = header.size(); !line.empty() && written + line.size() <= bytes;
         written += line.size()) {
        file << line;
    }
}

double CpuNanoseconds(const std::string& program, const std::string& list) {
    const ChildRun run =
        RunChild({program, "--worlds", list, "--seed", "1"}, {}, "/dev/null", "/dev/null");
    // A bomb's lines are all bad: its status is 1.
    if (run.exitStatus != 0 && run.exitStatus != 1) {
        std::fprintf(stderr, "quote_bomb_bench: %s failed\n", list.c_str());
    }
    return static_cast<double>(run.cpu.count());
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 4) {
        std::fprintf(stderr, "usage: quote_bomb_bench MINDWELL_CLI FOLDER BYTES [ROUNDS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const std::string folder = argv[2];
    const std::size_t bytes = std::stoul(argv[3]);
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 11;

    struct List {
        std::string name;
        std::string header;
        std::string line;
    };
    const std::vector<List> lists{
        {"plain", "", "Veyrin B867889-C\n"},
        {"comma-separated quote bomb", "Hex,Name,UWP\n", "x\",\"x\n"},
        {"tab-separated quote bomb", "Hex\tName\tUWP\n", "x\"\t\"x\n"},
        {"start-up", "# no worlds\n", ""},
    };
    std::map<std::string, std::string> paths;
    for (std::size_t at = 0; at < lists.size(); ++at) {
        const List& list = lists[at];
        paths[list.name] = folder + "/list-" + std::to_string(at) + ".txt";
        WriteList(paths[list.name], list.header, list.line, bytes);
    }

    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        for (const List& list : lists) {
            times[list.name].push_back(CpuNanoseconds(program, paths[list.name]));
        }
    }
    const double startUp = Median(times["start-up"]);
    const auto milliseconds = [&](const std::string& name) {
        return (Median(times[name]) - startUp) / 1e6;
    };
    const double plain = milliseconds("plain");
    const std::string size = Fixed(static_cast<double>(bytes) / 1024, 0) + " KB";
    const std::string against = Fixed(plain, 1) + " ms (plain list, " + size + ")";
    for (const List& list : lists) {
        if (list.name == "plain" || list.name == "start-up") continue;
        const double ratio = milliseconds(list.name) / plain;
        PrintRow("CLI, " + list.name + ", " + size, Fixed(milliseconds(list.name), 1) + " ms",
                 against, Fixed(ratio, 2) + "x", "<= 2x", Verdict(ratio, 2));
    }
    return 0;
}
