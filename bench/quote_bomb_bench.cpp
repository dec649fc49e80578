// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Quote bombs, lists whose every line keeps a quoted field open for the next one until a record
// passes its cap (`x","x` under a comma-separated header, `x"<tab>"x` under a tab-separated one),
// against a plain list of the same size: the reader alone (every entry of the list taken from
// WorldListParser in this process, CPU time), and mindwell-cli as a whole (CPU time, the
// program's start-up, a list without worlds, taken off), where every line of a bomb is a bad
// line reported on standard error, and every line of the plain list a world rolled and written
// as text. Rounds alternate the lists, so that a slow spell of the machine falls on all of them.
//
// quote_bomb_bench MINDWELL_CLI FOLDER BYTES [ROUNDS]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "cpu_time.h"
#include "list_bytes.h"
#include "result_table.h"
#include "world_list_parser.h"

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

// The reader alone: the CPU time to take every entry of the list, read into memory first.
double ReaderNanoseconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string list{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const double start = ProcessCpuNanoseconds();
    mindwell::lists::TextBytes bytes(list);
    mindwell::lists::WorldListParser parser(bytes);
    std::size_t entries = 0;
    while (parser.Next()) ++entries;
    const double spent = ProcessCpuNanoseconds() - start;
    if (entries == 0 && !list.empty())
        std::fprintf(stderr, "quote_bomb_bench: %s read nothing\n", path.c_str());
    return spent;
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
    std::map<std::string, std::vector<double>> readerTimes;
    for (int round = 0; round < rounds; ++round) {
        for (const List& list : lists) {
            times[list.name].push_back(CpuNanoseconds(program, paths[list.name]));
            if (!list.line.empty()) {
                readerTimes[list.name].push_back(ReaderNanoseconds(paths[list.name]));
            }
        }
    }
    const std::string size = Fixed(static_cast<double>(bytes) / 1024, 0) + " KB";
    const double plainReading = Median(readerTimes["plain"]) / 1e6;
    for (const List& list : lists) {
        if (list.name == "plain" || list.name == "start-up") continue;
        const double reading = Median(readerTimes[list.name]) / 1e6;
        const double ratio = reading / plainReading;
        PrintRow("reader alone, " + list.name + ", " + size, Fixed(reading, 1) + " ms",
                 Fixed(plainReading, 1) + " ms (plain list, " + size + ")", Fixed(ratio, 2) + "x",
                 "<= 2x", Verdict(ratio, 2));
    }
    const double startUp = Median(times["start-up"]);
    const auto milliseconds = [&](const std::string& name) {
        return (Median(times[name]) - startUp) / 1e6;
    };
    const double plain = milliseconds("plain");
    const std::string against = Fixed(plain, 1) + " ms (plain list, " + size + ")";
    for (const List& list : lists) {
        if (list.name == "plain" || list.name == "start-up") continue;
        const double ratio = milliseconds(list.name) / plain;
        PrintRow("CLI, " + list.name + ", " + size, Fixed(milliseconds(list.name), 1) + " ms",
                 against, Fixed(ratio, 2) + "x", "(none)", "");
    }
    return 0;
}
