// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "again_plan.h"
#include "list_line_reader.h"
#include "report_seeds.h"
#include "version.h"
#include "world_line.h"

namespace mindwell::cli {
namespace {

// The description CLI11 prints at the top of --help.
constexpr std::string_view kDescription =
    "Rolls the psionic institutes of worlds as the Mindwell window does: one world or a whole\n"
    "list, several runs each, from a seed that reproduces the output byte for byte.\n";

// Printed after the option list in --help; it documents the world formats, seeds, output formats
// and exit statuses, so any change in behaviour needs a matching change here.
constexpr std::string_view kFooter = R"(Worlds (give one of the three):
  --population P --law L   P is a digit code, 0 to 9 or A to G; L is 0 to 9 or A+, and any
                           letter A to G also means A+. Lower case is accepted.
  --uwp UWP                a starport letter, six digit codes, '-' and a tech-level digit code,
                           such as B867889-C: population is the 5th character, law the 7th.
  --worlds FILE            a list of worlds, one a line, in the layout the file shows:
                           column-aligned (a header naming Hex, Name and UWP columns over a
                           ruler of dashes), tab-separated (a header naming Hex, Name and UWP
                           fields), an older listing (free text, then a name, a four-digit hex
                           and a UWP a line), or plain (a name, then the first word shaped like
                           a UWP). Lines end in LF, CR LF or CR alone; a byte-order mark says
                           UTF-8 or UTF-16. Blank lines and lines whose first character after
                           any blanks is '#' are skipped. A line that should be a world and is
                           not, or is longer than 4096 bytes, is reported on standard error as
                           FILE:LINE: reason, and the rest goes on. A spreadsheet
                           workbook (.xlsx) is read too: its first sheet, as a
                           comma-separated list with a header, each row the line of its
                           number.

Seeds:
  Every report has a seed of its own. The first report's seed is --seed N (0 to 2^64 - 1),
  or one drawn from the clock; each later report's seed is derived from it. The same seed and
  inputs give the same output on every run and machine, and any one report is reproduced alone
  by its world and its own seed: mindwell-cli --uwp UWP --seed SEED.

Rolled again:
  --again PLACES           with --worlds, the worlds rolled again one at a time, by their place
                           among the list's worlds (from 1), in order: --again 2,5,2 gives the
                           2nd world its 3rd run and the 5th its 2nd, and every other world its
                           1st, as the page's "Roll again" does. Each roll again takes the next
                           seed of a sequence mixed from --seed. The page's link holds the list,
                           the seed and these places.
Output:
  text  Each report exactly as the window shows it, with CR LF line ends. A header line
        "# NAME (HEX), UWP U (population P, law L), run R of K, seed S" comes before each
        report, leaving out what the world lacks, unless there is a single report and --seed
        was given.
  json  JSON Lines: one object per run with "world" (name or null), "hex" (the list's hex or
        null), "population", "law",
        "seed" (decimal digits as a string, exact beyond what JSON numbers carry), "run",
        "uap", "uap_digit", "world_view", "institutions" (in kind order: "kind", "uid", "sp",
        "sp_text", "ir", "ir_text", "am", "am_text", "qi", "nd", "departments" with "TP",
        "CL", "AW", "TK", "TL"), "rolls" (every roll in order: {"n", "value", "for"}, the
        value of Draw(n) before any offset) and "report" (the whole report text).
  csv   A table for spreadsheets (RFC 4180, CR LF): a header row, then one row a run with
        Hex, Name, UWP, Population, Law, Seed, Run, UAP, World View and the UID of each
        kind (Commercial, Educational, Government, Secret Society), empty where absent.
  overview
        One aligned line a run: hex, name, UWP, population, law, UAP, world view and each
        kind's UID ("-" where absent), under the first seed and a header.
  xlsx  The csv's cells as a spreadsheet workbook (Office Open XML), every cell text, so
        hexes, seeds and names come back exactly and no name is taken for a formula; the
        header row frozen, with an autofilter. Binary: redirect it to a file (> worlds.xlsx).
  Output is written as each line is read, so a list of any length needs little memory.

Exit status:
  0 success; 1 a world line had no UWP or was too long, the list could not be read on
  (FILE: cannot be read (reason)), the list held no world (mindwell-cli: no worlds in FILE;
  csv, overview and xlsx still write their header), or the output (the help and the version too)
  could not be written; 2 a bad option or value, reported in one line on standard
  error with nothing on standard output. Outside text in a message, such as a line's words or
  a file name, has its control characters and bytes outside UTF-8 escaped; a name's bytes
  outside UTF-8 are written \xFF in every format, so that all output is UTF-8.

Examples:
  mindwell-cli --population 7 --law A+ --seed 42
  mindwell-cli --uwp B867889-C --count 3 --format json
  mindwell-cli --worlds sector.txt --seed 1 > reports.txt
  printf 'Veyrin B867889-C\n' | mindwell-cli --worlds -)";

// Fails the build when the longest accepted line changes without the footer's 4096 being edited.
static_assert(lists::kMaxWorldLineLength == 4096, "the footer names the longest world line");

// Each output format by the name --format takes.
constexpr std::array<std::pair<std::string_view, OutputFormat>, 5> kFormats{{
    {"text", Format::Text},
    {"json", Format::Json},
    {"csv", Format::Csv},
    {"overview", Format::Overview},
    {"xlsx", WorkbookFormat{}},
}};

// Both ranges end at the largest 64-bit unsigned value; the count's lower bound of 1 is enforced
// in Checked.
constexpr std::string_view kSeedsAccepted = "a whole number from 0 to 18446744073709551615";
constexpr std::string_view kCountsAccepted = "a whole number from 1 to 18446744073709551615";

// Builds messages such as: --count: '0' is not accepted; give a whole number from 1 to
// 18446744073709551615.
UsageError NotAccepted(std::string_view option, std::string_view value, std::string_view accepted) {
    return UsageError{std::string(option) + ": '" + std::string(value) +
                      "' is not accepted; give " + std::string(accepted)};
}

// What the parser collected, before any value is checked.
struct Given {
    std::string population;
    std::string law;
    std::string uwp;
    std::string worlds;
    std::string seed;
    // These defaults stand in when the option is absent, so count and format are always parsed;
    // capture_default_str shows them in --help.
    std::string count = "1";
    std::string format = "text";
    std::string again;
};

// Turns the raw strings into Options and returns the first value that fails. The world comes from
// the first of --uwp, --worlds and --population that was given. The rules set in ParseOptions
// already keep these from being combined, and they make --population always come with --law.
std::variant<Options, UsageError> Checked(const CLI::App& app, const Given& given) {
    Options options;
    // app.count tells a given option from an absent one, so a value given as an empty string is
    // still checked.
    if (app.count("--uwp") > 0) {
        // ParseUwp yields either the world's inputs or a reason string, which is shown after the
        // value.
        auto uwp = lists::ParseUwp(given.uwp);
        if (const auto* reason = std::get_if<std::string>(&uwp)) {
            return UsageError{"--uwp: '" + given.uwp + "' is not accepted: " + *reason};
        }
        options.worlds = std::get<WorldInputs>(std::move(uwp));
    } else if (app.count("--worlds") > 0) {
        // The path is only kept here; Run opens and checks it.
        options.worlds = ListPath{given.worlds};
    } else if (app.count("--population") > 0) {
        WorldInputs world;
        const auto population = lists::ParsePopulation(given.population);
        // Population is checked before law, so when both are bad only population is reported.
        if (!population) {
            return NotAccepted("--population", given.population, "a digit code, 0 to 9 or A to G");
        }
        const auto law = lists::ParseLaw(given.law);
        if (!law) {
            return NotAccepted("--law", given.law, "0 to 9, A+, or a letter A to G (meaning A+)");
        }
        world.population = *population;
        world.law = *law;
        options.worlds = std::move(world);
    } else {
        return UsageError{"no world given; use --population with --law, --uwp, or --worlds"};
    }

    // Without --seed, options.seed stays empty and Run draws a seed from the clock.
    if (app.count("--seed") > 0) {
        options.seed = runs::ParseWholeNumber(given.seed);
        if (!options.seed) return NotAccepted("--seed", given.seed, kSeedsAccepted);
    }
    const auto count = runs::ParseWholeNumber(given.count);
    // Zero runs is rejected along with any text ParseWholeNumber does not accept.
    if (!count || *count == 0) return NotAccepted("--count", given.count, kCountsAccepted);
    options.count = *count;

    // An exact, case-sensitive match against the five names in kFormats, so "XLSX" is not
    // accepted.
    const auto* format = std::find_if(kFormats.begin(), kFormats.end(), [&](const auto& named) {
        return named.first == given.format;
    });
    if (format == kFormats.end()) {
        return NotAccepted("--format", given.format, "text, json, csv, overview or xlsx");
    }
    // Either a Format value or WorkbookFormat, which Run tests for with holds_alternative.
    options.format = format->second;
    // ParseOptions lets --again through only alongside --worlds and without --count.
    if (app.count("--again") > 0) {
        auto places = runs::ParsePlaces(given.again);
        if (!places) {
            return NotAccepted(
                "--again", given.again,
                "the places of the list's worlds rolled again, from 1, such as 2,5,2");
        }
        options.again = std::move(*places);
    }
    return options;
}

}  // namespace

// Builds a fresh CLI11 app on each call, parses into Given, then checks the values; help, version
// and every error come back as values rather than exceptions, for main to act on.
std::variant<Options, Help, Version, UsageError> ParseOptions(int argc, const char* const* argv) {
    CLI::App app{std::string(kDescription), "mindwell-cli"};
    app.footer(std::string(kFooter));
    // CLI11 answers --version by throwing CallForVersion, which carries this text with its newline
    // and is caught below.
    app.set_version_flag("--version", "mindwell-cli " MINDWELL_VERSION "\n");
    Given given;
    auto* population = app.add_option("--population", given.population,
                                      "the world's population digit, 0 to 9 or A to G")
                           ->type_name("P");
    auto* law =
        app.add_option("--law", given.law, "the world's law level, 0 to 9 or A+")->type_name("L");
    auto* uwp = app.add_option("--uwp", given.uwp, "the world's whole profile, e.g. B867889-C")
                    ->type_name("UWP");
    auto* worlds =
        app.add_option("--worlds", given.worlds, "a world list, one world a line; - for stdin")
            ->type_name("FILE");
    // Has no default, so app.count("--seed") is zero when the option is absent.
    app.add_option("--seed", given.seed, "the first report's seed; default: from the clock")
        ->type_name("N");
    app.add_option("--count", given.count, "runs for each world, like pressing Repeat UWP")
        ->type_name("K")
        ->capture_default_str();
    app.add_option("--format", given.format, "text, json (JSON Lines), csv, overview or xlsx")
        ->type_name("FORMAT")
        ->capture_default_str();
    auto* again = app.add_option("--again", given.again,
                                 "worlds of the list rolled again, by place, e.g. 2,5,2")
                      ->type_name("PLACES");
    // Each of the pair needs the other, so either one alone is a parse error.
    population->needs(law);
    law->needs(population);
    // --uwp stands alone as a world, and --worlds cannot be mixed with --population or --law.
    uwp->excludes(population)->excludes(law)->excludes(worlds);
    worlds->excludes(population)->excludes(law);
    // get_option finds the --count option by name, since its pointer was not kept.
    again->needs(worlds)->excludes(app.get_option("--count"));

    // CLI11's CallForHelp and CallForVersion derive from ParseError, so they must be caught before
    // it; otherwise help and version would be reported as errors.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return Help{app.help()};
    } catch (const CLI::CallForVersion& version) {
        return Version{version.what()};
    } catch (const CLI::ParseError& error) {
        // Other parse failures, such as an unknown option or a broken needs or excludes rule,
        // become a usage error that main turns into exit status 2.
        return UsageError{std::string(error.what()) + "; see mindwell-cli --help"};
    }
    auto checked = Checked(app, given);
    // The narrower variant from Checked is unpacked into the four-way result.
    if (auto* error = std::get_if<UsageError>(&checked)) return std::move(*error);
    return std::get<Options>(std::move(checked));
}

// Header lines are left out only for one world given on the command line, one run and an explicit
// seed. For example, --uwp B867889-C --seed 42 prints the bare report, while the same with --count
// 2, or any --worlds list even of one line, prints headers.
bool ShowsHeaderLines(const Options& options) {
    const bool oneWorld = std::holds_alternative<WorldInputs>(options.worlds);
    return !(oneWorld && options.count == 1 && options.seed.has_value());
}

}  // namespace mindwell::cli
