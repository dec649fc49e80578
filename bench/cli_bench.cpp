// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli over a generated list of 200,000 worlds with a fixed seed, text, JSON, CSV and the
// overview, to /dev/null, beside the core's cost for the same worlds and seeds measured in this
// process (a generator run and its report, nothing else); and the program's peak memory for the
// whole list against a list of one world. Times are CPU times, user and system, which the
// machine's other work disturbs less than wall time; rounds alternate core and the formats, so
// that a slow spell of the machine falls on all of them.
//
// cli_bench MINDWELL_CLI [ROUNDS]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "child_process.h"
#include "cpu_time.h"
#include "generator.h"
#include "report_seeds.h"
#include "report_text.h"
#include "result_table.h"
#include "seeded_random_source.h"
#include "world_line.h"
#include "xoshiro256.h"

namespace mindwell::bench {
namespace {

constexpr int kWorlds = 200'000;
constexpr std::uint64_t kSeed = 42;

// "World-17 B56A7C9-8 Ag": a starport, six digit codes up to A (any code for the law level, so
// that A+ comes up) and a tech level.
std::string WorldLine(Xoshiro256& random, int number) {
    constexpr std::string_view kStarports = "ABCDEX";
    constexpr std::string_view kCodes = "0123456789ABCDEFG";
    std::string uwp(1, kStarports[random() % kStarports.size()]);
    for (int digit = 0; digit < 6; ++digit) {
        const std::size_t codes = digit == 5 ? kCodes.size() : 11;
        uwp += kCodes[random() % codes];
    }
    uwp += '-';
    uwp += kCodes[random() % kCodes.size()];
    return "World-" + std::to_string(number) + " " + uwp + " Ag";
}

std::vector<std::string> WriteWorldList(const std::string& path, int count) {
    Xoshiro256 random(7);
    std::vector<std::string> lines;
    std::ofstream file(path, std::ios::binary);
    for (int number = 1; number <= count; ++number) {
        lines.push_back(WorldLine(random, number));
        file << lines.back() << '\n';
    }
    return lines;
}

// What mindwell-cli's run loop does for a list with one run a world, without the program around
// it: parse nothing, write nothing; the worlds come parsed.
double CoreNanosecondsPerWorld(const std::vector<lists::WorldInputs>& worlds) {
    SeededRandomSource source(0);
    Generator generator(source);
    std::size_t reportBytes = 0;
    runs::ReportSeeds seeds(kSeed);
    const double started = ProcessCpuNanoseconds();
    for (const lists::WorldInputs& world : worlds) {
        // The generator draws from it through the reference it holds.
        // cppcheck-suppress unreadVariable
        source = SeededRandomSource(seeds.Next());
        reportBytes += ComposeReportText(generator.Run(world.population, world.law)).size();
    }
    const double elapsed = ProcessCpuNanoseconds() - started;
    if (reportBytes == 0) std::fprintf(stderr, "cli_bench: no report was composed\n");
    return elapsed / static_cast<double>(worlds.size());
}

ChildRun RunCli(const std::string& program, const std::string& list, const char* format) {
    const ChildRun run =
        RunChild({program, "--worlds", list, "--seed", std::to_string(kSeed), "--format", format},
                 {}, "/dev/null");
    if (run.exitStatus != 0) std::fprintf(stderr, "cli_bench: %s failed\n", program.c_str());
    return run;
}

double PerWorld(const ChildRun& run) {
    return static_cast<double>(run.cpu.count()) / kWorlds;
}

}  // namespace
}  // namespace mindwell::bench

int main(int argc, char* argv[]) {
    using namespace mindwell::bench;
    if (argc < 2) {
        std::fprintf(stderr, "usage: cli_bench MINDWELL_CLI [ROUNDS]\n");
        return 2;
    }
    const std::string program = argv[1];
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 5;
    const std::string list = "/tmp/mindwell-bench-worlds.txt";
    const std::string oneWorld = "/tmp/mindwell-bench-one-world.txt";
    const std::vector<std::string> lines = WriteWorldList(list, kWorlds);
    std::ofstream(oneWorld) << lines.front() << '\n';

    std::vector<mindwell::lists::WorldInputs> worlds(lines.size());
    std::transform(lines.begin(), lines.end(), worlds.begin(), [](const std::string& line) {
        return std::get<mindwell::lists::WorldInputs>(mindwell::lists::ParseWorldLine(line));
    });

    std::vector<double> core, text, json, csv, overview, textKb, jsonKb, oneTextKb, oneJsonKb;
    for (int round = 0; round < rounds; ++round) {
        core.push_back(CoreNanosecondsPerWorld(worlds));
        const ChildRun textRun = RunCli(program, list, "text");
        const ChildRun jsonRun = RunCli(program, list, "json");
        text.push_back(PerWorld(textRun));
        json.push_back(PerWorld(jsonRun));
        csv.push_back(PerWorld(RunCli(program, list, "csv")));
        overview.push_back(PerWorld(RunCli(program, list, "overview")));
        textKb.push_back(static_cast<double>(textRun.peakKilobytes));
        jsonKb.push_back(static_cast<double>(jsonRun.peakKilobytes));
        oneTextKb.push_back(static_cast<double>(RunCli(program, oneWorld, "text").peakKilobytes));
        oneJsonKb.push_back(static_cast<double>(RunCli(program, oneWorld, "json").peakKilobytes));
    }

    const double corePerWorld = Median(core);
    const std::string coreText = Fixed(corePerWorld, 0) + " ns/world (core, same worlds)";
    PrintRow("CLI text, 200,000 worlds", Fixed(Median(text), 0) + " ns/world", coreText,
             Fixed(Median(text) / corePerWorld, 2) + "x", "<= 2x",
             Verdict(Median(text) / corePerWorld, 2));
    PrintRow("CLI JSON, 200,000 worlds", Fixed(Median(json), 0) + " ns/world", coreText,
             Fixed(Median(json) / corePerWorld, 2) + "x", "<= 10x",
             Verdict(Median(json) / corePerWorld, 10));
    const std::string textCost = Fixed(Median(text), 0) + " ns/world (text)";
    PrintRow("CLI CSV, 200,000 worlds", Fixed(Median(csv), 0) + " ns/world", textCost,
             Fixed(Median(csv) / Median(text), 2) + "x", "<= 1.1x",
             Verdict(Median(csv) / Median(text), 1.1));
    PrintRow("CLI overview, 200,000 worlds", Fixed(Median(overview), 0) + " ns/world", textCost,
             Fixed(Median(overview) / Median(text), 2) + "x", "<= 1.1x",
             Verdict(Median(overview) / Median(text), 1.1));
    const double textMemory = Median(textKb) / Median(oneTextKb);
    const double jsonMemory = Median(jsonKb) / Median(oneJsonKb);
    PrintRow("CLI text, peak memory", Fixed(Median(textKb), 0) + " KB",
             Fixed(Median(oneTextKb), 0) + " KB (one world)", Fixed(textMemory, 2) + "x", "<= 1.1x",
             Verdict(textMemory, 1.1));
    PrintRow("CLI JSON, peak memory", Fixed(Median(jsonKb), 0) + " KB",
             Fixed(Median(oneJsonKb), 0) + " KB (one world)", Fixed(jsonMemory, 2) + "x", "<= 1.1x",
             Verdict(jsonMemory, 1.1));
    return 0;
}
