// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to the core: what mindwell-cli reads (a seed, a population digit, a law level,
// a UWP, a whole list) and what it writes (the report, its JSON Lines object, a list's roll as
// one result), as plain JavaScript values, so that the page only lays out what it is given.
// Everything is done by lists/, runs/, generation/ and report/ as the command line does it (a
// list is rolled by runs/' one loop over a list); nothing is parsed or written a second way here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "again_plan.h"
#include "columns.h"
#include "csv_output.h"
#include "formatted_runs.h"
#include "json_output.h"
#include "linked_worlds.h"
#include "list_bytes.h"
#include "list_line_reader.h"
#include "list_roll.h"
#include "outside_text.h"
#include "presence_rules.h"
#include "report_seeds.h"
#include "report_text.h"
#include "table_cells.h"
#include "text_output.h"
#include "uid_fields.h"
#include "workbook_list.h"
#include "workbook_parts.h"
#include "world_line.h"
#include "world_list_parser.h"
#include "world_profile.h"
#include "world_runner.h"

namespace mindwell {
namespace {

using emscripten::val;
using lists::WorldInputs;

val OrNull(const std::optional<std::string>& text) {
    return text ? val(*text) : val::null();
}

// A list's own text for the page, whose strings are UTF-8: bytes outside it as every format of
// the command line writes them.
val ValidOrNull(const std::optional<std::string>& text) {
    return text ? val(ValidUtf8(*text)) : val::null();
}

// One run as `mindwell-cli --population P --law L --seed S` (or `--uwp U --seed S`) makes it:
// {seed, heading, report, json}, heading saying what the report is, json its JSON Lines object.
val RolledReport(const WorldInputs& inputs, std::uint64_t seed) {
    runs::WorldRunner runner;
    const runs::GeneratedRun& run = runner.Run(inputs, seed);
    const runs::RunLabel label{seed, 1, 1};
    runs::JsonLinesWriter json;
    val result = val::object();
    result.set("seed", std::to_string(seed));
    result.set("heading", runs::ReportHeading(inputs, label));
    result.set("report", run.report);
    result.set("json", json.Line(inputs, label, run));
    return result;
}

// The report of a population digit and a law level; null when the seed or an input is not one
// the command line takes.
val Roll(const std::string& population, const std::string& law, const std::string& seedText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    const std::optional<std::string> populationDigit = lists::ParsePopulation(population);
    const std::optional<std::string> lawLevel = lists::ParseLaw(law);
    if (!seed || !populationDigit || !lawLevel) return val::null();
    WorldInputs inputs;
    inputs.population = *populationDigit;
    inputs.law = *lawLevel;
    return RolledReport(inputs, *seed);
}

// The report of a whole UWP; null when the seed or the UWP is not one the command line takes.
val RollUwp(const std::string& uwp, const std::string& seedText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    const auto parsed = lists::ParseUwp(uwp);
    const auto* inputs = std::get_if<WorldInputs>(&parsed);
    if (!seed || inputs == nullptr) return val::null();
    return RolledReport(*inputs, *seed);
}

bool IsSeed(const std::string& text) {
    return runs::ParseWholeNumber(text).has_value();
}

val ParsePopulation(const std::string& text) {
    return OrNull(lists::ParsePopulation(text));
}

val ParseLaw(const std::string& text) {
    return OrNull(lists::ParseLaw(text));
}

// {uwp, population, law}, or {error} with the command line's reason.
val ParseUwp(const std::string& text) {
    const auto parsed = lists::ParseUwp(text);
    val result = val::object();
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        result.set("error", *reason);
        return result;
    }
    const auto& world = std::get<WorldInputs>(parsed);
    result.set("uwp", *world.uwp);
    result.set("population", world.population);
    result.set("law", world.law);
    return result;
}

// The most worlds the page rolls from one list, and the most bytes of a list it reads: far more
// than a whole sector, and little enough that the roll's result fits in a browser tab.
constexpr std::size_t kMaxWorlds = 10'000;
constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;
// The most bad lines the page is given to show: a file of nothing but bad lines holds millions
// within the byte limit, and the command line reports every one.
constexpr std::size_t kShownBadLines = 100;

// A list's worlds and its first bad lines in the list's order, with the count of all its bad
// lines, read once; at most one world over the limit is kept, so that a list over it is known
// without reading on.
struct ReadList {
    std::vector<lists::ListEntry> entries;
    std::size_t worlds = 0;
    std::size_t badLineCount = 0;
};

val BadLineObject(std::uint64_t line, const lists::BadLine& bad) {
    val badLine = val::object();
    badLine.set("line", static_cast<double>(line));
    badLine.set("reason", mindwell::ShownSafely(bad.reason));
    badLine.set("text", mindwell::ShownSafely(bad.text));
    return badLine;
}

ReadList Read(const std::string& listText) {
    lists::TextBytes list(listText);
    lists::WorldListParser parser(list);
    ReadList read;
    while (read.worlds <= kMaxWorlds) {
        auto entry = parser.Next();
        if (!entry) break;
        if (std::holds_alternative<WorldInputs>(entry->content)) {
            read.worlds += 1;
        } else if (++read.badLineCount > kShownBadLines) {
            continue;
        }
        read.entries.push_back(std::move(*entry));
    }
    return read;
}

// One value of an institute as its card shows it: {code, value, text}, text empty where the
// report gives the value alone.
val InstituteValue(std::size_t field, const std::string& value, const std::string& text = {}) {
    val entry = val::object();
    entry.set("code", std::string(kUidFields[field].code));
    entry.set("value", value);
    entry.set("text", text);
    return entry;
}

// Every value the report gives of an institute, in its order: SP, IR and AM with their texts, QI,
// ND, and the quality of each department it has.
val InstituteValues(const InstituteRecord& record) {
    val values = val::array();
    values.call<void>("push", InstituteValue(0, std::to_string(record.SP), record.SPText));
    values.call<void>("push", InstituteValue(1, record.IRDigit, record.IRText));
    values.call<void>("push", InstituteValue(2, record.AMDigit, record.AMText));
    values.call<void>("push", InstituteValue(3, std::to_string(record.QI)));
    values.call<void>("push", InstituteValue(4, std::to_string(record.ND)));
    for (const Department department : kAllDepartments) {
        if (record.HasDept[department] != 1) continue;
        values.call<void>(
            "push", InstituteValue(kFirstDepartmentField + static_cast<std::size_t>(department),
                                   std::to_string(record.DeptQuality[department])));
    }
    return values;
}

val Institutions(const WorldProfile& profile) {
    val institutions = val::array();
    for (const InstitutionKind kind : kAllKinds) {
        if (profile.Present[kind] != 1) continue;
        val institution = val::object();
        institution.set("kind", std::string(KindName(kind)));
        institution.set("title", std::string(KindTitle(kind)));
        institution.set("uid", UidText(profile.Record[kind]));
        institution.set("values", InstituteValues(profile.Record[kind]));
        institutions.call<void>("push", institution);
    }
    return institutions;
}

// The text the format writers give, piece by piece.
class StringOutput final : public runs::RunsOutput {
public:
    bool Write(std::string_view text) override {
        text_.append(text);
        return true;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// One world's run: what the overview, the reports and the sheets show of it.
val RunObject(const WorldInputs& world, const runs::RunLabel& label,
              const runs::GeneratedRun& run) {
    val object = val::object();
    object.set("name", ValidOrNull(world.name));
    object.set("hex", ValidOrNull(world.hex));
    object.set("uwp", OrNull(world.uwp));
    object.set("population", world.population);
    object.set("law", world.law);
    object.set("seed", std::to_string(label.seed));
    object.set("run", static_cast<double>(label.run));
    object.set("heading", runs::ReportHeading(world, label));
    object.set("body", std::string(ReportBody(run.report)));
    object.set("uap", run.profile.UAPValue);
    object.set("uapDigit", run.profile.UAPDigit);
    object.set("worldView", run.profile.WorldView);
    object.set("attitudeBand", AttitudeBand(run.profile.UAPValue));
    object.set("institutions", Institutions(run.profile));
    val cells = val::array();
    for (const std::string& cell : runs::TableCells(world, label, run)) {
        cells.call<void>("push", cell);
    }
    object.set("cells", cells);
    return object;
}

// Text as the bytes it is, copied out of the core's memory: what is saved needs no decoding into
// JavaScript's strings and no encoding back.
val Bytes(const std::string& text) {
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(text.size(),
                                            reinterpret_cast<const unsigned char*>(text.data())));
}

// A list's roll as the page receives it, gathered from the one loop over a list: each run's
// object, and the bytes of Save all and Save table written as the command line writes them.
class PageRoll final : public runs::RollSink {
public:
    explicit PageRoll(std::uint64_t seed)
        : savedText_(std::make_unique<runs::TextWriter>(true), seed, text_),
          savedTable_(std::make_unique<runs::CsvWriter>(), seed, table_) {}

    bool Run(const WorldInputs& world, const runs::RunLabel& label,
             const runs::GeneratedRun& run) override {
        runs_.call<void>("push", RunObject(world, label, run));
        link_.Add(world);
        return savedText_.Write(world, label, run) && savedTable_.Write(world, label, run);
    }
    bool Bad(std::uint64_t line, const lists::BadLine& bad) override {
        badLines_.call<void>("push", BadLineObject(line, bad));
        return true;
    }

    // The one result of the roll (see Rolled).
    val Result(std::size_t badLineCount) const {
        val result = val::object();
        result.set("runs", runs_);
        result.set("savedText", Bytes(text_.Text()));
        result.set("savedTable", Bytes(table_.Text()));
        result.set("credits", std::string(ReportCredits()));
        result.set("badLines", badLines_);
        result.set("badLineCount", static_cast<double>(badLineCount));
        result.set("link", link_.Text());
        result.set("overLimit", false);
        return result;
    }

private:
    val runs_ = val::array();
    val badLines_ = val::array();
    StringOutput text_;
    StringOutput table_;
    runs::FormattedRuns savedText_;
    runs::FormattedRuns savedTable_;
    LinkedWorldsText link_;
};

// The one result of a list's roll, from which the page shows, saves and links everything:
//   runs: each world's run in the list's order, {name, hex, uwp (each null where the list gives
//     none, bytes outside UTF-8 as \xXX), population, law, seed (decimal digits), run, heading
//     (what the report is, as the text format's header line says it, shown safely), body (the
//     report before its credits, CR LF line ends), uap (its value), uapDigit, worldView,
//     attitudeBand (0 for UAP 0 to 3, 1 for 4 to 6, 2 for 7 and above), institutions: [{kind,
//     title, uid, values: [{code, value, text}]}] for the kinds present, cells (its row of the
//     table's cells, unguarded, for the workbook)};
//   savedText: what Save all saves, the bytes of `mindwell-cli --worlds FILE --seed S`, as a
//     Uint8Array;
//   savedTable: what Save table saves, those of `mindwell-cli --worlds FILE --seed S --format
//     csv`, as a Uint8Array;
//   credits: the credits every report closes with, shown once for the list;
//   badLines: [{line, reason, text}] for the first shownBadLines lines that are no world, the
//     reason and the line's text (empty where the reader kept none) shown safely;
//   badLineCount: how many lines are no world in all;
//   link: the worlds as a list link holds them (LinkedWorldsText), to be packed for the address;
//   overLimit: true when the list holds more than maxWorlds worlds, none of them rolled, and
//     nothing else given.
// Each world is rolled as `mindwell-cli --worlds FILE --seed S --again PLACES` rolls it.
template <typename Entries>
val Rolled(const Entries& entries, std::size_t worlds, std::size_t badLineCount, std::uint64_t seed,
           runs::AgainPlan again) {
    if (worlds > kMaxWorlds) {
        val result = val::object();
        result.set("runs", val::array());
        result.set("badLines", val::array());
        result.set("badLineCount", static_cast<double>(badLineCount));
        result.set("overLimit", true);
        return result;
    }
    PageRoll roll(seed);
    runs::ListRoller roller(runs::RollPlan{seed, 1, std::move(again)}, roll);
    for (const auto& entry : entries) roller.Take(entry);
    return roll.Result(badLineCount);
}

// The worlds rolled again, "" for none or "2,5,2" as `--again` takes it, for a list of `worlds`
// worlds rolled with `seed`; nothing when the places are not such or name a world past the end.
std::optional<runs::AgainPlan> AgainPlanOf(const std::string& againText, std::uint64_t seed,
                                           std::size_t worlds) {
    if (againText.empty()) return runs::AgainPlan{};
    const auto places = runs::ParsePlaces(againText);
    if (!places) return std::nullopt;
    runs::AgainPlan plan(seed, *places);
    if (plan.LastPlace() > worlds) return std::nullopt;
    return plan;
}

// The roll of a pasted or opened list (its text, or a file's own bytes) as `mindwell-cli
// --worlds FILE --seed S [--again PLACES]` rolls it; null when the seed or the places are not
// ones the command line takes for this list.
val RollList(const std::string& listText, const std::string& seedText,
             const std::string& againText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    if (!seed) return val::null();
    const ReadList read = Read(listText);
    auto again = AgainPlanOf(againText, *seed, read.worlds);
    if (!again) return val::null();
    return Rolled(read.entries, read.worlds, read.badLineCount, *seed, std::move(*again));
}

// The roll of the worlds a list link holds (the `link` of an earlier roll); null when the seed
// or the places are not ones the command line takes or the text is not a link's.
val RollLinkedList(const std::string& linkText, const std::string& seedText,
                   const std::string& againText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    auto worlds = ReadLinkedWorlds(linkText, kMaxWorlds);
    if (!seed || !worlds) return val::null();
    auto again = AgainPlanOf(againText, *seed, worlds->size());
    if (!again) return val::null();
    return Rolled(*worlds, worlds->size(), 0, *seed, std::move(*again));
}

// The key to a UID: [{code, name}] for each of its ten values, in its order, as the report words
// them.
val UidKey() {
    val key = val::array();
    for (const UidField& field : kUidFields) {
        val entry = val::object();
        entry.set("code", std::string(field.code));
        entry.set("name", std::string(field.name));
        key.call<void>("push", entry);
    }
    return key;
}

// Each institution kind, [{kind, title}] in kind order: its name in a run's institutions and its
// title, as the table and the overview head its column.
val Kinds() {
    val kinds = val::array();
    for (const InstitutionKind kind : kAllKinds) {
        val entry = val::object();
        entry.set("kind", std::string(KindName(kind)));
        entry.set("title", std::string(KindTitle(kind)));
        kinds.call<void>("push", entry);
    }
    return kinds;
}

// The names of the columns that show a run, as the table and the overview head them: {hex, name,
// uwp, population, law, seed, run, uap, worldView}; each kind's is its title (Kinds).
val ColumnNames() {
    val names = val::object();
    names.set("hex", std::string(runs::columns::kHex));
    names.set("name", std::string(runs::columns::kName));
    names.set("uwp", std::string(runs::columns::kUwp));
    names.set("population", std::string(runs::columns::kPopulation));
    names.set("law", std::string(runs::columns::kLaw));
    names.set("seed", std::string(runs::columns::kSeed));
    names.set("run", std::string(runs::columns::kRun));
    names.set("uap", std::string(runs::columns::kUap));
    names.set("worldView", std::string(runs::columns::kWorldView));
    return names;
}

// An opened file's text for the list box: its lines as the reader takes them (the byte-order
// mark read there alone, bytes outside UTF-8 as \xXX), each ended by LF.
std::string ListText(const std::string& bytes) {
    lists::TextBytes list(bytes);
    lists::ListLineReader reader(list, bytes.size() + 1);
    std::string text;
    while (const auto line = reader.Next()) {
        text.append(ValidUtf8(line->text));
        text += '\n';
    }
    return text;
}

// The parts of the workbook "Save spreadsheet" writes, [{name, text}], from each run's cells, as
// `mindwell-cli --format xlsx` holds them; the page packs them into the workbook's zip.
val WorkbookParts(const val& cellRows) {
    std::vector<runs::TableRow> rows(cellRows["length"].as<std::size_t>());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const val cells = cellRows[at];
        for (std::size_t column = 0; column < runs::kTableColumns; ++column) {
            rows[at][column] = cells[column].as<std::string>();
        }
    }
    val parts = val::array();
    for (const runs::PackagePart& part : runs::WorkbookParts(rows)) {
        val entry = val::object();
        entry.set("name", part.name);
        entry.set("text", part.text);
        parts.call<void>("push", entry);
    }
    return parts;
}

// An opened workbook's first sheet as a list's text, from its parts ({name: text}, those for
// which isListPart(name) holds, unpacked by the page): {text}, or {error} saying why it is no
// workbook that can be read, as mindwell-cli says it.
val WorkbookListText(const val& partTexts) {
    lists::PackageParts parts;
    const val names = val::global("Object").call<val>("keys", partTexts);
    const auto count = names["length"].as<std::size_t>();
    for (std::size_t at = 0; at < count; ++at) {
        const auto name = names[at].as<std::string>();
        parts.emplace(name, partTexts[name].as<std::string>());
    }
    auto list = lists::WorkbookListText(parts);
    val result = val::object();
    if (const auto* error = std::get_if<lists::WorkbookError>(&list)) {
        result.set("error", error->reason);
    } else {
        result.set("text", std::get<std::string>(list));
    }
    return result;
}

}  // namespace
}  // namespace mindwell

EMSCRIPTEN_BINDINGS(mindwell_core) {
    emscripten::function("isSeed", &mindwell::IsSeed);
    emscripten::function("roll", &mindwell::Roll);
    emscripten::function("rollUwp", &mindwell::RollUwp);
    emscripten::function("parsePopulation", &mindwell::ParsePopulation);
    emscripten::function("parseLaw", &mindwell::ParseLaw);
    emscripten::function("parseUwp", &mindwell::ParseUwp);
    emscripten::function("rollList", &mindwell::RollList);
    emscripten::function("rollLinkedList", &mindwell::RollLinkedList);
    emscripten::function("listText", &mindwell::ListText);
    emscripten::function("uidKey", &mindwell::UidKey);
    emscripten::function("kinds", &mindwell::Kinds);
    emscripten::function("columnNames", &mindwell::ColumnNames);
    emscripten::function("workbookParts", &mindwell::WorkbookParts);
    emscripten::function("workbookListText", &mindwell::WorkbookListText);
    emscripten::function(
        "isListPart", +[](const std::string& name) { return mindwell::lists::IsListPart(name); });
    // Text from outside (a world's name, a value in the page's address) as the page shows it, as
    // the window and the command line show it.
    emscripten::function(
        "shownSafely", +[](const std::string& text) { return mindwell::ShownSafely(text); });
    emscripten::constant("maxWorlds", static_cast<double>(mindwell::kMaxWorlds));
    emscripten::constant("maxListBytes", static_cast<double>(mindwell::kMaxListBytes));
    emscripten::constant("shownBadLines", static_cast<double>(mindwell::kShownBadLines));
    emscripten::constant("maxWorkbookPartBytes",
                         static_cast<double>(mindwell::lists::kMaxWorkbookPartBytes));
}
