// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to the core: what mindwell-cli reads (a seed, a population digit, a law level,
// a UWP, a whole list) and what it writes (the report, its JSON Lines object, a list's roll as
// one result), as plain JavaScript values. Everything is done by lists/, generation/ and
// report/ as the command line does it; nothing is parsed or written a second way here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "again_plan.h"
#include "csv_output.h"
#include "json_output.h"
#include "linked_worlds.h"
#include "list_bytes.h"
#include "list_line_reader.h"
#include "outside_text.h"
#include "report_seeds.h"
#include "report_text.h"
#include "runs_writer.h"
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

// One run as `mindwell-cli --population P --law L --seed S` makes it: {seed, report, json}, or
// null when the seed or an input is not one the command line takes.
val Roll(const std::string& population, const std::string& law, const std::string& seedText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    const std::optional<std::string> populationDigit = lists::ParsePopulation(population);
    const std::optional<std::string> lawLevel = lists::ParseLaw(law);
    if (!seed || !populationDigit || !lawLevel) return val::null();
    WorldInputs inputs;
    inputs.population = *populationDigit;
    inputs.law = *lawLevel;
    runs::WorldRunner runner;
    const runs::GeneratedRun& run = runner.Run(inputs, *seed);
    runs::JsonLinesWriter json;
    val result = val::object();
    result.set("seed", std::to_string(*seed));
    result.set("report", run.report);
    result.set("json", json.Line(inputs, runs::RunLabel{*seed, 1, 1}, run));
    return result;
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

// A list's worlds in order and its first bad lines with the count of all, read once; at most one
// world over the limit is kept, so that a list over it is known without reading on.
struct ReadWorlds {
    std::vector<WorldInputs> worlds;
    val badLines = val::array();
    std::size_t badLineCount = 0;
};

val BadLineObject(std::size_t line, const lists::BadLine& bad) {
    val badLine = val::object();
    badLine.set("line", static_cast<double>(line));
    badLine.set("reason", mindwell::ShownSafely(bad.reason));
    badLine.set("text", mindwell::ShownSafely(bad.text));
    return badLine;
}

ReadWorlds Read(const std::string& listText) {
    lists::TextBytes list(listText);
    lists::WorldListParser parser(list);
    ReadWorlds read;
    while (read.worlds.size() <= kMaxWorlds) {
        auto entry = parser.Next();
        if (!entry) break;
        if (auto* world = std::get_if<WorldInputs>(&entry->content)) {
            read.worlds.push_back(std::move(*world));
            continue;
        }
        read.badLineCount += 1;
        if (read.badLineCount <= kShownBadLines) {
            read.badLines.call<void>(
                "push", BadLineObject(entry->line, std::get<lists::BadLine>(entry->content)));
        }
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

// The text a format writer gives for one piece of its output.
class StringOutput final : public runs::RunsOutput {
public:
    bool Write(std::string_view text) override {
        text_.append(text);
        return true;
    }
    std::string Taken() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

// One world's run: what the overview, the sheets, Save all and Save table show of it.
val RunObject(const WorldInputs& world, const runs::RunLabel& label, const runs::GeneratedRun& run,
              runs::CsvWriter& table, StringOutput& tableRow) {
    val object = val::object();
    object.set("name", ValidOrNull(world.name));
    object.set("hex", ValidOrNull(world.hex));
    object.set("uwp", OrNull(world.uwp));
    object.set("population", world.population);
    object.set("law", world.law);
    object.set("seed", std::to_string(label.seed));
    object.set("run", static_cast<double>(label.run));
    object.set("header", runs::HeaderLine(world, label));
    object.set("report", run.report);
    object.set("uapDigit", run.profile.UAPDigit);
    object.set("worldView", run.profile.WorldView);
    object.set("institutions", Institutions(run.profile));
    table.Write(world, label, run, tableRow);
    object.set("tableRow", tableRow.Taken());
    val cells = val::array();
    for (const std::string& cell : runs::TableCells(world, label, run)) {
        cells.call<void>("push", cell);
    }
    object.set("cells", cells);
    return object;
}

// The one result of a list's roll, from which the page makes everything it shows and saves:
//   runs: each world's run in the list's order, {name, hex, uwp (each null where the list gives
//     none, bytes outside UTF-8 as \xXX), population, law, seed (decimal digits), run, header (the
//     text format's header line, without its line end), report (CR LF line ends), uapDigit,
//     worldView, institutions: [{kind, title, uid, values: [{code, value, text}]}] for the kinds
//     present, tableRow (its row of the table, CR LF ended), cells (its row's cells, unguarded,
//     for the workbook)}; Save all is each run's header, CR LF
//     and report, the bytes of `mindwell-cli --worlds FILE --seed S`;
//   tableHeader: the table's header row; Save table is it and each run's tableRow, the bytes of
//     `mindwell-cli --worlds FILE --seed S --format csv`;
//   badLines: [{line, reason, text}] for the first shownBadLines lines that are no world, the
//     reason and the line's text (empty where the reader kept none) shown safely;
//   badLineCount: how many lines are no world in all;
//   link: the worlds as a list link holds them (LinkedWorldsText), to be packed for the address;
//   overLimit: true when the list holds more than maxWorlds worlds, none of them rolled.
// `again` holds the places of the worlds rolled again, as `--again` takes them.
val Rolled(ReadWorlds read, std::uint64_t seed, const runs::AgainPlan& again) {
    val result = val::object();
    val worldRuns = val::array();
    const bool overLimit = read.worlds.size() > kMaxWorlds;
    runs::CsvWriter table;
    StringOutput tableText;
    table.Start(seed, tableText);
    result.set("tableHeader", tableText.Taken());
    if (!overLimit) {
        runs::ReportSeeds seeds(seed);
        runs::WorldRunner runner;
        std::uint64_t place = 0;
        for (const WorldInputs& world : read.worlds) {
            const runs::RunLabel label =
                again.LabelFor(++place, runs::RunLabel{seeds.Next(), 1, 1});
            worldRuns.call<void>(
                "push", RunObject(world, label, runner.Run(world, label.seed), table, tableText));
        }
    }
    result.set("runs", worldRuns);
    result.set("badLines", read.badLines);
    result.set("badLineCount", static_cast<double>(read.badLineCount));
    result.set("link", overLimit ? std::string() : LinkedWorldsText(read.worlds));
    result.set("overLimit", overLimit);
    return result;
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
    ReadWorlds read = Read(listText);
    const auto again = AgainPlanOf(againText, *seed, read.worlds.size());
    if (!again) return val::null();
    return Rolled(std::move(read), *seed, *again);
}

// The roll of the worlds a list link holds (the `link` of an earlier roll); null when the seed
// or the places are not ones the command line takes or the text is not a link's.
val RollLinkedList(const std::string& linkText, const std::string& seedText,
                   const std::string& againText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    auto worlds = ReadLinkedWorlds(linkText, kMaxWorlds);
    if (!seed || !worlds) return val::null();
    const auto again = AgainPlanOf(againText, *seed, worlds->size());
    if (!again) return val::null();
    return Rolled(ReadWorlds{std::move(*worlds)}, *seed, *again);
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
    emscripten::function("parsePopulation", &mindwell::ParsePopulation);
    emscripten::function("parseLaw", &mindwell::ParseLaw);
    emscripten::function("parseUwp", &mindwell::ParseUwp);
    emscripten::function("rollList", &mindwell::RollList);
    emscripten::function("rollLinkedList", &mindwell::RollLinkedList);
    emscripten::function("listText", &mindwell::ListText);
    emscripten::function("uidKey", &mindwell::UidKey);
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
