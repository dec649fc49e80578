// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built mindwell-cli, run as a user runs it: every option, every error, world lists,
// seeds that reproduce, and JSON whose rolls replay to its report.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"
#include "generator.h"
#include "report_text.h"
#include "run_report.h"
#include "scripted_random_source.h"
#include "version.h"

namespace mindwell::cli {
namespace {

using mindwell::testing::ReportFromSeed;
using testing::RunCli;
using testing::RunCliOn;
using testing::TemporaryFile;

// A world list with comments, a blank line, CR LF, a line without a name, two bad lines and
// no line end after the last line.
const std::string kWorldList =
    "# A small sector\n"
    "Veyrin B867889-C Ag Ga Lo Wa Mr\n"
    "\n"
    "  Orsol   c5749a0-d Hi Na\r\n"
    "Lost world\n"
    "B565776-9\n"
    "Jenghe B86H889-C\n"
    "Quessamar C726954-B";

// The headers of kWorldList's four good lines, in list order and up to the run part: the UWP is
// shown in upper case and the line without a name shows only its UWP.
const std::vector<std::string> kListHeaders{
    "# Veyrin, UWP B867889-C (population 8, law 9)",
    "# Orsol, UWP C5749A0-D (population 9, law 0)",
    "# UWP B565776-9 (population 7, law 6)",
    "# Quessamar, UWP C726954-B (population 9, law 4)",
};

std::string ListErrors(const std::string& name) {
    return name + ":5: no UWP on the line; a UWP is a word such as B867889-C\n" + name +
           ":7: 'B86H889-C' is not a UWP: its character 4 is 'H', not a digit code (0 to 9 or "
           "A to G)\n";
}

struct TextReport {
    std::string header;  // without its seed
    std::uint64_t seed = 0;
    std::string population;
    std::string law;
    std::string report;
};

// Splits text output into its header lines and reports.
std::vector<TextReport> SplitTextOutput(const std::string& out) {
    // Example: a header "# Veyrin, UWP B867889-C (population 8, law 9), run 1 of 2, seed 7" gives
    // header up to "of 2", seed 7, population "8" and law "9".
    std::vector<TextReport> reports;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t headerEnd = out.find("\r\n", at);
        // A report ends where a CR LF is followed by "# ", so a report line that itself began with
        // "# " would be taken for the next header.
        const std::size_t next = out.find("\r\n# ", headerEnd);
        const std::string header = out.substr(at, headerEnd - at);
        TextReport report;
        const std::size_t run = header.find(", run ");
        report.header = header.substr(0, header.find(", seed "));
        // Skips the 7 characters of ", seed "; the header no longer holds its CR LF, so stoull
        // reads the seed to the end.
        report.seed = std::stoull(header.substr(header.find(", seed ") + 7));
        // 11 is the length of "population ".
        const std::size_t population = header.find("population ") + 11;
        report.population = header.substr(population, header.find(',', population) - population);
        const std::size_t law = header.find("law ", population) + 4;
        // The law code ends at ')' or ',', so a two-character code such as "A+" is kept whole.
        report.law = header.substr(law, header.find_first_of("),", law) - law);
        // Every header must name its run, though the run part is kept in header only for the
        // callers to compare.
        EXPECT_NE(run, std::string::npos) << header;
        // The report keeps the CR LF before the next header, so each report ends with its own line
        // end, as ReportFromSeed's text is compared whole.
        const std::size_t reportEnd = next == std::string::npos ? out.size() : next + 2;
        report.report = out.substr(headerEnd + 2, reportEnd - headerEnd - 2);
        reports.push_back(report);
        at = reportEnd;
    }
    return reports;
}

// One JSON value per line; a line that is not JSON makes parse throw, which fails the test.
std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(out);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Each case's expected bytes come from ReportFromSeed given the population and law codes in its
// last two fields and seed 42; the codes given to the program are not always the ones expected, as
// with "a" and "c" or the UWP cases.
TEST(CliEndToEndTest, OneReportFromAGivenSeedIsExactlyWhatTheWindowShows) {
    struct Case {
        std::vector<std::string> args;
        const char* population;
        const char* law;
    };
    const Case cases[] = {
        {{"--population", "7", "--law", "A+", "--seed", "42"}, "7", "A+"},
        {{"--population", "a", "--law", "c", "--seed", "42"}, "A", "A+"},
        {{"--population", "0", "--law", "0", "--seed", "42"}, "0", "0"},
        {{"--uwp", "b867889-c", "--seed", "42"}, "8", "9"},
        {{"--uwp", "E99GE9G-0", "--seed", "42", "--format", "text"}, "G", "A+"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(c.args);
        // c.args[1] names the failing case in the message.
        EXPECT_EQ(result.status, 0) << c.args[1];
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, ReportFromSeed(c.population, c.law, 42)) << c.args[1];
    }
}

TEST(CliEndToEndTest, AWorldListGivesEveryGoodLineItsRunsAndNamesEveryBadLine) {
    const std::string path = TemporaryFile("worlds.txt", kWorldList);
    const auto fromFile = RunCli({"--worlds", path, "--count", "2", "--seed", "7"});
    // The same list from a file and from standard input, with the options in another order: the
    // output must be identical and only the list's name in the messages differs.
    const auto fromInput = RunCli({"--seed", "7", "--worlds", "-", "--count", "2"}, kWorldList);

    // Exit status 1 for the list's bad lines, even though every good line's reports are still
    // written.
    EXPECT_EQ(fromFile.status, 1);
    EXPECT_EQ(fromFile.err, ListErrors(path));
    EXPECT_EQ(fromInput.status, 1);
    EXPECT_EQ(fromInput.err, ListErrors("standard input"));
    EXPECT_EQ(fromInput.out, fromFile.out);

    const std::vector<TextReport> reports = SplitTextOutput(fromFile.out);
    // Four good lines with --count 2 give 8 reports.
    ASSERT_EQ(reports.size(), 2 * kListHeaders.size());
    std::set<std::uint64_t> seeds;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const TextReport& r = reports[i];
        // Reports come world by world: report i = 5 is world 5 / 2 = 2, the unnamed line, and run
        // 5 % 2 + 1 = 2 of 2.
        EXPECT_EQ(r.header, kListHeaders[i / 2] + ", run " + std::to_string(i % 2 + 1) + " of 2");
        EXPECT_EQ(r.report, ReportFromSeed(r.population, r.law, r.seed)) << r.header;
        seeds.insert(r.seed);
    }
    // Every one of the eight reports has a seed of its own.
    EXPECT_EQ(seeds.size(), reports.size());
    // The first report has the given seed; the rest follow from it, the same on every machine.
    EXPECT_EQ(reports[0].seed, 7U);
    EXPECT_EQ(reports[1].seed, 7191089600892374487U);
}

// --again: the worlds named take their next runs, each from its own seed, and every other world
// keeps its bytes; a place past the list's end is told.
TEST(CliEndToEndTest, WorldsRolledAgainTakeTheirNextRunsAndTheRestKeepTheirs) {
    const std::string path = TemporaryFile("worlds.txt", kWorldList);
    const auto once = SplitTextOutput(RunCli({"--worlds", path, "--seed", "7"}).out);
    const auto again = RunCli({"--worlds", path, "--seed", "7", "--again", "2,4,2"});
    EXPECT_EQ(again.status, 1);  // the list's own bad lines
    EXPECT_EQ(again.err, ListErrors(path));
    const auto rolled = SplitTextOutput(again.out);
    ASSERT_EQ(rolled.size(), kListHeaders.size());
    // --again 2,4,2 names world 2 twice, giving it 3 runs so it shows run 3 of 3; world 4 named
    // once shows run 2 of 2; worlds 1 and 3 keep run 1 of 1.
    const std::string runs[] = {"run 1 of 1", "run 3 of 3", "run 1 of 1", "run 2 of 2"};
    for (std::size_t place = 0; place < rolled.size(); ++place) {
        const TextReport& r = rolled[place];
        EXPECT_EQ(r.header, kListHeaders[place] + ", " + runs[place]);
        EXPECT_EQ(r.report, ReportFromSeed(r.population, r.law, r.seed)) << r.header;
        // A seed matches the plain run's only for a world not rolled again.
        EXPECT_EQ(r.seed == once[place].seed, runs[place] == "run 1 of 1") << r.header;
    }
    // The same on every machine: the third roll again's seed.
    EXPECT_EQ(rolled[1].seed, 9588151278482377917U);

    // The list holds four good worlds, so place 5 is past its end even though the file has more
    // lines.
    const auto past = RunCli({"--worlds", path, "--seed", "7", "--again", "5"});
    EXPECT_EQ(past.status, 1);
    EXPECT_NE(past.err.find("mindwell-cli: --again names world 5, but " + path + " holds 4"),
              std::string::npos)
        << past.err;
}

TEST(CliEndToEndTest, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers) {
    const std::string path = TemporaryFile("repeat.txt", kWorldList);
    // Both formats must give the same bytes for the same seed and different bytes for a seed one
    // greater.
    for (const char* format : {"text", "json"}) {
        const std::vector<std::string> args{"--worlds", path, "--count", "3", "--format", format};
        auto withSeed = [&](const char* seed) {
            std::vector<std::string> all = args;
            all.insert(all.end(), {"--seed", seed});
            return RunCli(all).out;
        };
        const std::string first = withSeed("123456789");
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(withSeed("123456789"), first) << format;
        EXPECT_NE(withSeed("123456790"), first) << format;
    }
}

TEST(CliEndToEndTest, WithoutASeedEveryReportNamesTheSeedThatReproducesIt) {
    for (const char* count : {"1", "3"}) {
        // Without --seed the program picks the seeds; each header must still name a seed that
        // gives the same report when run alone.
        const auto result = RunCli({"--uwp", "B867889-C", "--count", count});
        ASSERT_EQ(result.status, 0);
        const std::vector<TextReport> reports = SplitTextOutput(result.out);
        // With --count 3 there are three reports, and each of them is checked alone.
        ASSERT_EQ(reports.size(), std::stoul(count));
        for (const TextReport& r : reports) {
            const auto alone = RunCli({"--uwp", "B867889-C", "--seed", std::to_string(r.seed)});
            EXPECT_EQ(alone.out, r.report) << r.header;
        }
    }
}

// Each JSON run's rolls, given to a ScriptedRandomSource, must drive a fresh Generator to the same
// report and UAP, asked for with the same purposes.
TEST(CliEndToEndTest, JsonRollsReplayToTheReportAndItsSeedReproducesItAlone) {
    const std::string path = TemporaryFile("json.txt", kWorldList);
    const auto result =
        RunCli({"--worlds", path, "--count", "10", "--format", "json", "--seed", "2024"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, ListErrors(path));
    const std::vector<nlohmann::json> runs = JsonLines(result.out);
    // Ten runs for each of the four good lines: 40 JSON lines.
    ASSERT_EQ(runs.size(), 10 * kListHeaders.size());

    std::set<std::string> kindsSeen;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const nlohmann::json& run = runs[i];
        // Runs come ten per world, so the run number is i % 10 + 1.
        EXPECT_EQ(run["run"], i % 10 + 1);
        // Only the third world, the line without a name, has a null world.
        EXPECT_EQ(run["world"].is_null(), i / 10 == 2);

        std::vector<Roll> rolls;
        std::vector<std::string> labels;
        for (const auto& roll : run["rolls"]) {
            rolls.push_back(Roll{roll["n"].get<int>(), roll["value"].get<int>()});
            labels.push_back(roll["for"].get<std::string>());
        }
        ScriptedRandomSource source(rolls);
        Generator generator(source);
        std::vector<std::string> purposes;
        generator.SetRollObserver(
            [&](const RollRecord& draw) { purposes.emplace_back(draw.purpose); });
        const WorldProfile& replayed =
            generator.Run(run["population"].get<std::string>(), run["law"].get<std::string>());
        const std::string report = ComposeReportText(replayed);

        // Zero remaining rolls means the replay used every recorded roll and no more.
        EXPECT_EQ(source.Remaining(), 0U);
        EXPECT_EQ(purposes, labels);
        EXPECT_EQ(report, run["report"]);
        EXPECT_EQ(run["uap"], replayed.UAPValue);
        for (const auto& institution : run["institutions"]) {
            kindsSeen.insert(institution["kind"].get<std::string>());
        }
        // Only the first two runs of each world are rerun alone: 4 worlds times 2, eight more
        // processes.
        if (i % 10 < 2) {
            const auto alone = RunCli(
                {"--population", run["population"], "--law", run["law"], "--seed", run["seed"]});
            EXPECT_EQ(alone.out, run["report"]);
        }
    }
    // Across the 40 runs all four institution kinds must appear at least once.
    EXPECT_EQ(kindsSeen.size(), 4U);
}

TEST(CliEndToEndTest, ABadOptionWritesOneLineToStandardErrorAndNothingElse) {
    // The file serves only to find the temporary folder, which --worlds is then given as a list.
    const std::string folder = TemporaryFile("folder-marker", "");
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> named;  // what the line must name
    };
    const std::string directory = std::filesystem::path(folder).parent_path();
    const Case cases[] = {
        {{}, {"--population", "--uwp", "--worlds"}},
        {{"--population", "Z", "--law", "1"}, {"--population", "'Z'", "0 to 9 or A to G"}},
        {{"--population", "1", "--law", "A-"}, {"--law", "'A-'", "A+"}},
        {{"--population", "1"}, {"--population", "--law"}},
        {{"--uwp", "B867889"}, {"--uwp", "'B867889'", "9 characters"}},
        {{"--uwp"}, {"--uwp"}},
        {{"--uwp", "B867889-C", "--seed", "-3"}, {"--seed", "'-3'", "0 to 18446744073709551615"}},
        {{"--uwp", "B867889-C", "--count", "0"}, {"--count", "'0'", "1 to 18446744073709551615"}},
        {{"--uwp", "B867889-C", "--format", "yaml"},
         {"--format", "'yaml'", "text, json, csv, overview or xlsx"}},
        {{"--uwp", "B867889-C", "--worlds", "-"}, {"--uwp", "--worlds"}},
        {{"--uwp", "B867889-C", "--bogus"}, {"--bogus", "--help"}},
        {{"--worlds", "/no/such/list.txt"}, {"--worlds", "'/no/such/list.txt'", "No such file"}},
        {{"--worlds", directory}, {"--worlds", "'" + directory + "'", "directory"}},
    };
    for (const Case& c : cases) {
        // Standard input always holds a good list, so no case fails for want of input.
        const auto result = RunCli(c.args, "Veyrin B867889-C\n");
        EXPECT_EQ(result.status, 2) << result.err;
        EXPECT_EQ(result.out, "") << result.err;
        // rfind at position 0 tests that the message starts with the program's name.
        EXPECT_EQ(result.err.rfind("mindwell-cli: ", 0), 0U) << result.err;
        // The first line end must be the last byte, so the message is exactly one line; an empty
        // message would make both sides npos, which is why the check before this one matters.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        for (const std::string& named : c.named) {
            EXPECT_NE(result.err.find(named), std::string::npos) << named << " in " << result.err;
        }
    }
}

TEST(CliEndToEndTest, OutputThatCannotBeWrittenIsAFailure) {
    const std::vector<std::string> cases[] = {
        {"--uwp", "B867889-C", "--count", "5"},
        {"--worlds", "-", "--format", "json"},
        {"--worlds", "-", "--format", "xlsx"},
        {"--help"},
        {"--version"},
    };
    for (const auto& args : cases) {
        // /dev/full fails every write, so each case, --help and --version included, must report
        // the output failure and exit 1.
        const auto result = RunCli(args, "Veyrin B867889-C\n", "/dev/full");
        EXPECT_EQ(result.status, 1) << args[0];
        EXPECT_EQ(result.err, "mindwell-cli: cannot write the output\n") << args[0];
    }
    // A workbook goes through a temporary file first, which may fail of its own.
    const auto result = RunCliOn({"--uwp", "B867889-C", "--format", "xlsx"}, "/dev/null",
                                 {"TMPDIR=/nonexistent/mindwell"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "mindwell-cli: cannot write the output\n");
}

TEST(CliEndToEndTest, AWorldListEndsLinesAsAnyEditorDoesAndSkipsMarksAndComments) {
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> headers;  // without their runs and seeds
        std::string err;
    };
    const std::string veyrin = "# Veyrin, UWP B867889-C (population 8, law 9)";
    const std::string orsol = "# Orsol, UWP C5749A0-D (population 9, law 0)";
    const std::string unnamed = "# UWP B565776-9 (population 7, law 6)";
    const std::string noUwp = ": no UWP on the line; a UWP is a word such as B867889-C\n";
    const Case cases[] = {
        {"CR alone", "Veyrin B867889-C\rOrsol C5749A0-D\r", {veyrin, orsol}, ""},
        {"CR, LF and CR LF mixed",
         "Veyrin B867889-C\r\nOrsol C5749A0-D\nB565776-9\r",
         {veyrin, orsol, unnamed},
         ""},
        {"lines counted at CR",
         "Lost\rVeyrin B867889-C\rGone\r",
         {veyrin},
         "standard input:1" + noUwp + "standard input:3" + noUwp},
        {"byte-order mark before a comment",
         "\xEF\xBB\xBF# sector\nVeyrin B867889-C\n",
         {veyrin},
         ""},
        {"byte-order mark before a name", "\xEF\xBB\xBFVeyrin B867889-C\r\n", {veyrin}, ""},
        {"indented comments",
         "   # old: Veyrin B867889-C\n\t#Orsol C5749A0-D\n \t # note\nB565776-9\n",
         {unnamed},
         ""},
        {"a line too long, then others",
         "Veyrin B867889-C\n" + std::string(5000, 'x') + "\nOrsol C5749A0-D",
         {veyrin, orsol},
         "standard input:2: the line is too long: more than 4096 bytes, where a world line is a "
         "name and a UWP\n"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli({"--worlds", "-", "--seed", "1"}, c.list);
        // Status 0 when the case expects no message, 1 when it names bad lines.
        EXPECT_EQ(result.status, c.err.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        const std::vector<TextReport> reports = SplitTextOutput(result.out);
        std::vector<std::string> headers(reports.size());
        // Headers are cut at ", run " so that only the names and UWPs are compared.
        std::transform(reports.begin(), reports.end(), headers.begin(), [](const TextReport& r) {
            return r.header.substr(0, r.header.find(", run "));
        });
        EXPECT_EQ(headers, c.headers) << c.name;
    }
}

// A sector file: each world's hex in its header line and in its JSON object, the bad lines
// named by the file's own line numbers.
TEST(CliEndToEndTest, ASectorFileGivesEachWorldItsNameAndHex) {
    // MINDWELL_LIST_SAMPLES is the sample folder given to the build; columns.txt is a sector file
    // whose UWP column starts at character 27, and its bad lines are 8 and 9.
    const std::string path = std::string(MINDWELL_LIST_SAMPLES) + "/columns.txt";
    const auto text = RunCli({"--worlds", path, "--seed", "1"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, path +
                            ":8: the UWP column (from character 27) holds 'B56H777-8', which is "
                            "not a UWP: its character 4 is 'H', not a digit code (0 to 9 or A to "
                            "G)\n" +
                            path +
                            ":9: the UWP column (from character 27) is empty; a UWP is a word "
                            "such as B867889-C\n");
    const std::vector<TextReport> reports = SplitTextOutput(text.out);
    std::vector<std::string> headers(reports.size());
    std::transform(reports.begin(), reports.end(), headers.begin(),
                   [](const TextReport& r) { return r.header.substr(0, r.header.find(", run ")); });
    // A world without a name is shown by its hex, as "hex 0207".
    EXPECT_EQ(headers, (std::vector<std::string>{
                           "# Kestrel Landing (0101), UWP C430698-9 (population 6, law 8)",
                           "# Tamsin's Rest (0104), UWP A6A5987-B (population 9, law 7)",
                           "# hex 0207, UWP E200000-0 (population 0, law 0)",
                           "# Zo\xC3\xAB Crossing (0310), UWP X9A5B47-3 (population B, law 7)",
                           "# Sallow Mere (0508), UWP D768521-7 (population 5, law 1)",
                       }));
    // The first header line is checked whole, with its run and seed, and must open the output.
    EXPECT_EQ(text.out.rfind("# Kestrel Landing (0101), UWP C430698-9 (population 6, law 8), run 1 "
                             "of 1, seed 1\r\n",
                             0),
              0U);

    const auto json = RunCli({"--worlds", path, "--seed", "1", "--format", "json"});
    const std::vector<nlohmann::json> runs = JsonLines(json.out);
    std::vector<std::string> hexes(runs.size());
    std::transform(runs.begin(), runs.end(), hexes.begin(),
                   [](const nlohmann::json& run) { return run["hex"].get<std::string>(); });
    // Each JSON object starts with world, hex and population, in that order.
    EXPECT_EQ(json.out.rfind(R"({"world":"Kestrel Landing","hex":"0101","population":"6",)", 0),
              0U);
    EXPECT_EQ(hexes, (std::vector<std::string>{"0101", "0104", "0207", "0310", "0508"}));
    // A run without a list has no hex, and its JSON says null.
    const auto plain = RunCli({"--uwp", "C430698-9", "--format", "json"});
    EXPECT_TRUE(nlohmann::json::parse(plain.out)["hex"].is_null());
}

TEST(CliEndToEndTest, OutsideTextInAMessageReachesTheTerminalEscaped) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string list;
        std::string err;  // after "mindwell-cli: " or "standard input:1: "
    };
    const std::string notUwp = "' is not a UWP: its ";
    const Case cases[] = {
        {"a word that clears the screen",
         {"--worlds", "-"},
         "X \x1B[2J\x1B[H-C\n",
         "standard input:1: '\\u001B[2J\\u001B[H-C" + notUwp +
             "first character, the starport, is byte 0x1B, not a letter\n"},
        // UTF-8 first, so that the list is not read as Windows-1252.
        {"a word with a byte outside UTF-8",
         {"--worlds", "-"},
         "Zo\xC3\xAB A78889\xE9-C\n",
         "standard input:1: 'A78889\\xE9-C" + notUwp +
             "character 7 is byte 0xE9, not a digit code (0 to 9 or A to G)\n"},
        {"a word that turns the text around",
         {"--worlds", "-"},
         "A7\xE2\x80\xAE"
         "99-C\n",
         "standard input:1: 'A7\\u202E99-C' is not a UWP: a UWP has 9 characters, such as "
         "B867889-C, not 7\n"},
        {"an option's value",
         {"--population", "\x1B]0;owned\x07", "--law", "1"},
         "",
         "mindwell-cli: --population: '\\u001B]0;owned\\u0007' is not accepted; give a digit "
         "code, 0 to 9 or A to G\n"},
        {"a UWP's value",
         {"--uwp", "\x1B[2J\x1B[H-C"},
         "",
         "mindwell-cli: --uwp: '\\u001B[2J\\u001B[H-C' is not accepted: its first character, the "
         "starport, is byte 0x1B, not a letter\n"},
        {"an unknown option", {"--uwp", "B867889-C", "--\x1B[2J"}, "", "\\u001B[2J"},
        {"a file name",
         {"--worlds", "/no/such/\x1B[2J.txt"},
         "",
         "mindwell-cli: --worlds: '/no/such/\\u001B[2J.txt' is not accepted: No such file or "
         "directory\n"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli(c.args, c.list);
        EXPECT_NE(result.err.find(c.err), std::string::npos) << c.name << ": " << result.err;
        // Every byte before the final line end must be printable ASCII, so no control byte or raw
        // UTF-8 reaches the terminal.
        for (const char byte : result.err.substr(0, result.err.size() - 1)) {
            EXPECT_TRUE(byte >= ' ' && byte <= '~') << c.name << ": " << result.err;
        }
    }
}

// A world's name is outside text too: its header line shows it as a message would.
TEST(CliEndToEndTest, AWorldsNameReachesTheTerminalEscapedInItsHeader) {
    const auto result =
        RunCli({"--worlds", "-", "--seed", "1"}, "Zo\xC3\xAB \x1B[2J\xE9 B867889-C\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, result.out.find(", run ")),
              "# Zo\xC3\xAB \\u001B[2J\\xE9, UWP B867889-C (population 8, law 9)");
}

// The bytes of a UTF-16 mark in a later name of a list that starts as UTF-8: written \xFF\xFE
// in every format, as the page writes them too, and every format's output is UTF-8.
TEST(CliEndToEndTest, BytesOutsideUtf8InANameAreWrittenAlikeInEveryFormat) {
    // The first line is valid UTF-8, so the list is read as UTF-8 and the later bytes 0xFF 0xFE
    // are not taken for a byte-order mark.
    const std::string list = "Zo\xC3\xAB B867889-C\nBad\xFF\xFE C5749A0-D\n";
    struct Case {
        const char* format;
        std::string written;
    };
    const Case cases[] = {
        {"text", "\r\n# Bad\\xFF\\xFE, UWP C5749A0-D"},
        {"csv", "\r\n,Bad\\xFF\\xFE,C5749A0-D,"},
        {"overview", "\r\n      Bad\\xFF\\xFE           C5749A0-D  "},
        {"json", R"({"world":"Bad\\xFF\\xFE","hex":null,)"},
    };
    for (const Case& c : cases) {
        const auto result = RunCli({"--worlds", "-", "--seed", "5", "--format", c.format}, list);
        EXPECT_EQ(result.status, 0) << c.format << ": " << result.err;
        EXPECT_NE(result.out.find(c.written), std::string::npos) << c.format << ": " << result.out;
        // nlohmann-json refuses to write a string that is not UTF-8.
        EXPECT_NO_THROW(static_cast<void>(nlohmann::json(result.out).dump())) << c.format;
    }
}

// A list that gives no world says so, and exits 1; the tables still write their header.
TEST(CliEndToEndTest, AListWithoutWorldsSaysSoAndATableKeepsItsHeader) {
    // No world in each: an empty file, a byte-order mark alone, a CSV header, a column header with
    // its rule, and comments with a blank line.
    const std::vector<std::string> lists{
        "",
        "\xEF\xBB\xBF",
        "Hex,Name,UWP\r\n",
        "Hex  Name                 UWP\n---- -------------------- ---------\n",
        "# Outer reach, surveyed\n\n# nothing yet\n",
    };
    const std::string overviewHeader =
        "# Overview, seed 5\r\nHex   Name                  UWP        Pop  Law  UAP  World View";
    for (const std::string& list : lists) {
        const std::string path = TemporaryFile("no-worlds.txt", list);
        for (const char* format : {"text", "json", "csv", "overview"}) {
            const auto result = RunCli({"--worlds", path, "--seed", "5", "--format", format});
            EXPECT_EQ(result.status, 1) << format << ": " << list;
            EXPECT_EQ(result.err, "mindwell-cli: no worlds in " + path + "\n") << list;
            if (std::string_view(format) == "csv") {
                EXPECT_EQ(result.out,
                          "Hex,Name,UWP,Population,Law,Seed,Run,UAP,World View,Commercial,"
                          "Educational,Government,Secret Society\r\n")
                    << list;
            } else if (std::string_view(format) == "overview") {
                EXPECT_EQ(result.out.substr(0, overviewHeader.size()), overviewHeader) << list;
                // The overview writes its header and nothing for worlds: three line ends in all.
                EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 3) << list;
            } else {
                // Text and JSON write nothing at all.
                EXPECT_EQ(result.out, "") << format << ": " << list;
            }
        }
    }
    const auto standardInput = RunCli({"--worlds", "-", "--seed", "5"}, "");
    EXPECT_EQ(standardInput.err, "mindwell-cli: no worlds in standard input\n");
    // Bad lines are told each; a list of nothing else says no more.
    const auto bad = RunCli({"--worlds", "-", "--seed", "5"}, "Lost world\n");
    // A list of bad lines only names each line and adds no "no worlds" message.
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, "standard input:1: no UWP on the line; a UWP is a word such as B867889-C\n");
}

TEST(CliEndToEndTest, ALineWithoutEndNeedsNoMoreMemoryThanAShortOne) {
    // 100 MB with no line end, then a world.
    const std::string path = TemporaryFile("endless.txt", "");
    {
        std::ofstream file(path, std::ios::binary);
        // One block is 1 << 20 = 1,048,576 bytes, so the first line is 100 MiB long.
        const std::string block(1U << 20U, 'x');
        for (int megabyte = 0; megabyte < 100; ++megabyte) file << block;
        file << "\nVeyrin B867889-C\n";
    }
    const auto result = RunCli({"--worlds", path, "--seed", "1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, path +
                              ":1: the line is too long: more than 4096 bytes, where a world "
                              "line is a name and a UWP\n");
    // Only the Veyrin line after the long one gives a report.
    EXPECT_EQ(SplitTextOutput(result.out).size(), 1U);
    // The program itself takes a few megabytes, under the sanitizers some tens.
    EXPECT_LT(result.peakKib, 64L << 10U);
}

// A binary file, here 100 MB of NUL bytes from a sparse file, is told at its first NUL.
TEST(CliEndToEndTest, ABinaryFileIsToldOnceAndReadNoFurther) {
    const std::string path = TemporaryFile("binary.txt", "Veyrin B867889-C\n");
    std::filesystem::resize_file(path, 100U << 20U);
    const auto result = RunCli({"--worlds", path, "--seed", "1"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, path +
                              ":2: a NUL character: this is a binary file, not a list of worlds, "
                              "and is read no further\n");
    EXPECT_EQ(SplitTextOutput(result.out).size(), 1U);
}

// A list that cannot be read, from its start or in the middle of a line: a message naming the
// list (and the line under way), every report before it whole, every output line ended, exit 1.
TEST(CliEndToEndTest, AListThatCannotBeReadIsReportedAfterEveryWholeReport) {
    const std::string list =
        TemporaryFile("breaks-off.txt", "Veyrin B867889-C\nOrsol C5749A0-D\nPart");
    const std::string folder = std::filesystem::path(list).parent_path();
    // The shim fails every read of standard input after the first; the ASan option lets a
    // sanitizer build start with a library preloaded before the ASan runtime.
    const std::vector<std::string> shim{std::string("LD_PRELOAD=") + MINDWELL_EIO_SHIM,
                                        "ASAN_OPTIONS=verify_asan_link_order=0"};
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* stdinPath;
        std::vector<std::string> environment;
        std::string err;
        std::size_t reports;
    };
    const Case cases[] = {
        {"a folder on standard input",
         {"--worlds", "-"},
         folder.c_str(),
         {},
         "standard input: cannot be read (Is a directory)\n",
         0},
        {"a closed standard input",
         {"--worlds", "-"},
         nullptr,
         {},
         "standard input: cannot be read (Bad file descriptor)\n",
         0},
        {"a file that cannot be read",
         {"--worlds", "/proc/self/mem"},
         list.c_str(),
         {},
         "/proc/self/mem: cannot be read (Input/output error)\n",
         0},
        {"an I/O error in a line",
         {"--worlds", "-"},
         list.c_str(),
         shim,
         "standard input:3: cannot be read (Input/output error)\n",
         2},
        {"an I/O error in a line, JSON",
         {"--worlds", "-", "--format", "json"},
         list.c_str(),
         shim,
         "standard input:3: cannot be read (Input/output error)\n",
         2},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--seed", "1"});
        const auto result = RunCliOn(args, c.stdinPath, c.environment);
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, c.err) << c.name;
        // The JSON case is found from its unmodified arguments, which end with "json" before the
        // seed is added.
        if (c.args.back() == "json") {
            EXPECT_EQ(JsonLines(result.out).size(), c.reports) << c.name;
            // Output, if any, must end with a line end, so no JSON line is left half written.
            EXPECT_TRUE(result.out.empty() || result.out.back() == '\n') << c.name;
        } else {
            const std::vector<TextReport> reports = SplitTextOutput(result.out);
            ASSERT_EQ(reports.size(), c.reports) << c.name;
            for (const TextReport& r : reports) {
                EXPECT_EQ(r.report, ReportFromSeed(r.population, r.law, r.seed)) << c.name;
            }
        }
    }
}

// A producer that never ends its line: the message comes once the line passes the cap, while
// the program still waits for the rest. Were it only written at the line's end, this test would
// wait until the test harness's bound ends it.
TEST(CliEndToEndTest, AnEndlessLineIsReportedAsSoonAsItPassesTheCap) {
    testing::RunningCli cli({"--worlds", "-", "--seed", "1"});
    cli.Write("Veyrin B867889-C\n" + std::string(5000, 'x'));
    EXPECT_EQ(cli.ReadErrorLine(),
              "standard input:2: the line is too long: more than 4096 bytes, where a world line "
              "is a name and a UWP\n");
}

TEST(CliEndToEndTest, HelpGoesToStandardOutput) {
    const auto result = RunCli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // rfind at position 0 tests that the help text starts with this phrase.
    EXPECT_EQ(result.out.rfind("Rolls the psionic institutes", 0), 0U) << result.out;
    EXPECT_NE(result.out.find("--worlds FILE"), std::string::npos);
}

TEST(CliEndToEndTest, VersionGoesToStandardOutput) {
    const auto result = RunCli({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // MINDWELL_VERSION is a string literal joined to the others at compile time.
    EXPECT_EQ(result.out, "mindwell-cli " MINDWELL_VERSION "\n");
}

}  // namespace
}  // namespace mindwell::cli
