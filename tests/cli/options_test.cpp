// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as typed, to the options it means or the one-line error it earns.
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "version.h"

namespace mindwell::cli {
namespace {

// Puts the program's name in front as argv[0], so ParseOptions sees the arguments as a real
// command line would give them and the cases list only what a user types.
std::variant<Options, Help, Version, UsageError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "mindwell-cli");
    return ParseOptions(static_cast<int>(args.size()), args.data());
}

// Builds the world of the --population and --law options, with only its last two fields set and
// the three before them left empty.
WorldInputs OneWorld(const char* population, const char* law) {
    return WorldInputs{std::nullopt, std::nullopt, std::nullopt, population, law};
}

// Each case gives Options in order: world, seed, count, format, and the places rolled again. Where
// an option is not given, the count is 1 and the format is Text.
TEST(ParseOptionsTest, ReadsEveryOption) {
    struct Case {
        std::vector<const char*> args;
        Options options;
    };
    // Values come back normalised. Law "a+" and any letter such as "c" read as "A+", population
    // "g" reads as "G", and a lowercase UWP is uppercased. In "B867889-C", character 5 ('8') gives
    // the population and character 7 ('9') the law. "007" reads as seed 7, and 2^64-1 is still
    // accepted. "2,5,2" keeps its order and its repeat.
    const Case cases[] = {
        {{"--population", "7", "--law", "a+"},
         {OneWorld("7", "A+"), std::nullopt, 1, Format::Text, {}}},
        {{"--law=c", "--population=g"}, {OneWorld("G", "A+"), std::nullopt, 1, Format::Text, {}}},
        {{"--uwp", "b867889-c", "--seed", "18446744073709551615", "--count", "3"},
         {WorldInputs{std::nullopt, std::nullopt, "B867889-C", "8", "9"},
          18446744073709551615ULL,
          3,
          Format::Text,
          {}}},
        {{"--worlds", "-", "--format", "json", "--seed", "007"},
         {ListPath{"-"}, 7, 1, Format::Json, {}}},
        {{"--worlds", "sector.txt", "--format", "text", "--seed", "0"},
         {ListPath{"sector.txt"}, 0, 1, Format::Text, {}}},
        {{"--worlds", "sector.txt", "--format", "csv"},
         {ListPath{"sector.txt"}, std::nullopt, 1, Format::Csv, {}}},
        {{"--worlds", "sector.txt", "--format=overview"},
         {ListPath{"sector.txt"}, std::nullopt, 1, Format::Overview, {}}},
        {{"--worlds", "sector.txt", "--format", "xlsx"},
         {ListPath{"sector.txt"}, std::nullopt, 1, WorkbookFormat{}, {}}},
        {{"--worlds", "sector.txt", "--again", "2,5,2"},
         {ListPath{"sector.txt"}, std::nullopt, 1, Format::Text, {2, 5, 2}}},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed))
            << c.args[0] << ": " << std::get<UsageError>(parsed).message;
        EXPECT_EQ(std::get<Options>(parsed), c.options) << c.args[0];
    }
}

// Each rejected value earns one message that names the option, quotes the value as given, and says
// what would be accepted. The lambdas build the shared wording for --seed, --count and --again.
TEST(ParseOptionsTest, NamesOptionValueAndWhatIsAccepted) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    };
    const auto seed = [](const std::string& value) {
        return "--seed: '" + value +
               "' is not accepted; give a whole number from 0 to 18446744073709551615";
    };
    const auto count = [](const std::string& value) {
        return "--count: '" + value +
               "' is not accepted; give a whole number from 1 to 18446744073709551615";
    };
    const auto again = [](const std::string& value) {
        return "--again: '" + value +
               "' is not accepted; give the places of the list's worlds rolled again, from 1, "
               "such as 2,5,2";
    };
    // The UWP is measured in characters, not bytes. "B\xC3\xA967889-C" is 10 bytes but 9
    // characters, so its length passes and the two-byte 'é' is reported as character 2.
    // "B\xC3\xA967889-" is 9 bytes but 8 characters, so it fails with "not 8". For the seed,
    // 18446744073709551616 is one past the top. A sign, a hex prefix, a leading space and an empty
    // value are each refused. The count starts at 1, so "0" fails.
    const Case cases[] = {
        {{"--population", "H", "--law", "1"},
         "--population: 'H' is not accepted; give a digit code, 0 to 9 or A to G"},
        {{"--population", "1", "--law", "B+"},
         "--law: 'B+' is not accepted; give 0 to 9, A+, or a letter A to G (meaning A+)"},
        {{"--uwp", "B867889"},
         "--uwp: 'B867889' is not accepted: a UWP has 9 characters, such as B867889-C, not 7"},
        {{"--uwp",
          "B\xC3\xA9"
          "67889-C"},
         "--uwp: 'B\xC3\xA9"
         "67889-C' is not accepted: its character 2 is '\xC3\xA9', not a digit "
         "code (0 to 9 or A to G)"},
        {{"--uwp",
          "B\xC3\xA9"
          "67889-"},
         "--uwp: 'B\xC3\xA9"
         "67889-' is not accepted: a UWP has 9 characters, such as B867889-C, "
         "not 8"},
        {{"--uwp", "B867889-C", "--seed", "-1"}, seed("-1")},
        {{"--uwp", "B867889-C", "--seed", "18446744073709551616"}, seed("18446744073709551616")},
        {{"--uwp", "B867889-C", "--seed", "0x10"}, seed("0x10")},
        {{"--uwp", "B867889-C", "--seed", " 5"}, seed(" 5")},
        {{"--uwp", "B867889-C", "--seed", ""}, seed("")},
        {{"--uwp", "B867889-C", "--count", "0"}, count("0")},
        {{"--uwp", "B867889-C", "--count", "2.5"}, count("2.5")},
        {{"--uwp", "B867889-C", "--format", "xml"},
         "--format: 'xml' is not accepted; give text, json, csv, overview or xlsx"},
        {{"--seed", "4"}, "no world given; use --population with --law, --uwp, or --worlds"},
        {{"--worlds", "-", "--again", "0"}, again("0")},
        {{"--worlds", "-", "--again", "2,,3"}, again("2,,3")},
        {{"--worlds", "-", "--again", "2,"}, again("2,")},
        {{"--worlds", "-", "--again", "-1"}, again("-1")},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.message;
        EXPECT_EQ(std::get<UsageError>(parsed).message, c.message);
    }
}

// These errors come from how the options are combined rather than from a value. The cases are an
// unknown option, a stray argument, a missing value, a missing partner option, two world sources,
// a repeated option, --again without --worlds, and --again with --count. Only three things are
// checked: the named option appears, the --help hint appears, and the message stays on one line.
TEST(ParseOptionsTest, LeavesMisuseOfTheParserToItsOwnMessages) {
    struct Case {
        std::vector<const char*> args;
        const char* named;
    };
    const Case cases[] = {
        {{"--uwp", "B867889-C", "--colour"}, "--colour"},
        {{"--uwp", "B867889-C", "extra"}, "extra"},
        {{"--uwp"}, "--uwp"},
        {{"--population", "5"}, "--law"},
        {{"--uwp", "B867889-C", "--worlds", "-"}, "--worlds"},
        {{"--worlds", "-", "--law", "5", "--population", "5"}, "--worlds"},
        {{"--uwp", "B867889-C", "--seed", "1", "--seed", "2"}, "--seed"},
        {{"--uwp", "B867889-C", "--again", "1"}, "--worlds"},
        {{"--worlds", "-", "--again", "1", "--count", "2"}, "--count"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << c.named;
        const std::string& message = std::get<UsageError>(parsed).message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_NE(message.find("see mindwell-cli --help"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(ParseOptionsTest, HelpDescribesEveryOption) {
    // --help wins even after an invalid --uwp value, so the value is never judged.
    const auto parsed = Parse({"--uwp", "nonsense", "--help"});
    ASSERT_TRUE(std::holds_alternative<Help>(parsed));
    const std::string& text = std::get<Help>(parsed).text;
    // Besides the options, the help text must carry its exit-status and examples sections.
    for (const char* option : {"--population", "--law", "--uwp", "--worlds", "--seed", "--count",
                               "--format", "--version", "Exit status", "Examples"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
}

// --version wins wherever it stands. An invalid UWP, a missing --law, or a bad seed and count
// around it are all ignored.
TEST(ParseOptionsTest, VersionIsTheProgramsNameAndVersionWhateverElseIsGiven) {
    const std::vector<std::vector<const char*>> cases = {
        {"--version"},
        {"--uwp", "nonsense", "--version"},
        {"--population", "5", "--version"},
        {"--seed", "-1", "--version", "--count", "0"},
    };
    for (const auto& args : cases) {
        const auto parsed = Parse(args);
        ASSERT_TRUE(std::holds_alternative<Version>(parsed)) << args.size();
        // The text is the program's name, the build's version macro and a newline.
        EXPECT_EQ(std::get<Version>(parsed).text, "mindwell-cli " MINDWELL_VERSION "\n");
    }
}

// Header lines are left out only for one report of one world from a given seed. Dropping the seed,
// asking for a count of 2, or reading a list each brings them back.
TEST(ShowsHeaderLinesTest, OnlyASingleReportFromAGivenSeedGoesWithoutOne) {
    struct Case {
        std::vector<const char*> args;
        bool headers;
    };
    const Case cases[] = {
        {{"--uwp", "B867889-C", "--seed", "1"}, false},
        {{"--population", "1", "--law", "1", "--seed", "1"}, false},
        {{"--uwp", "B867889-C"}, true},
        {{"--uwp", "B867889-C", "--seed", "1", "--count", "2"}, true},
        {{"--worlds", "-", "--seed", "1"}, true},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse(c.args);
        ASSERT_TRUE(std::holds_alternative<Options>(parsed));
        EXPECT_EQ(ShowsHeaderLines(std::get<Options>(parsed)), c.headers) << c.args.size();
    }
}

}  // namespace
}  // namespace mindwell::cli
