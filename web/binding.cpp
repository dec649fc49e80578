// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to the core: what mindwell-cli reads (a seed, a population digit, a law level,
// a UWP, a whole list) and what it writes (the report, its JSON Lines object, a list's text and
// JSON output), as plain JavaScript values. Everything is done by lists/, generation/ and
// report/ as the command line does it; nothing is parsed or written a second way here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json_output.h"
#include "list_bytes.h"
#include "outside_text.h"
#include "report_seeds.h"
#include "runs_writer.h"
#include "world_line.h"
#include "world_list_parser.h"
#include "world_runner.h"

namespace mindwell {
namespace {

using emscripten::val;
using lists::WorldInputs;

val OrNull(const std::optional<std::string>& text) {
    return text ? val(*text) : val::null();
}

// The runs' text gathered in a string: the page has no streams, which would bring the C++
// library's locales into its WebAssembly.
class TextOutput final : public runs::RunsOutput {
public:
    bool Write(std::string_view text) override {
        text_.append(text);
        return true;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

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

// A list's worlds in order and its bad lines, read once.
struct ReadWorlds {
    std::vector<WorldInputs> worlds;
    val shownWorlds = val::array();
    val messages = val::array();
};

ReadWorlds Read(const std::string& listText) {
    lists::TextBytes list(listText);
    lists::WorldListParser parser(list);
    ReadWorlds read;
    while (const auto entry = parser.Next()) {
        if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
            val shown = val::object();
            shown.set("name", OrNull(world->name));
            shown.set("hex", OrNull(world->hex));
            shown.set("uwp", OrNull(world->uwp));
            shown.set("population", world->population);
            shown.set("law", world->law);
            read.shownWorlds.call<void>("push", shown);
            read.worlds.push_back(*world);
        } else {
            val message = val::object();
            message.set("line", static_cast<double>(entry->line));
            message.set("reason",
                        mindwell::ShownSafely(std::get<lists::BadLine>(entry->content).reason));
            read.messages.call<void>("push", message);
        }
    }
    return read;
}

// {worlds, messages}, as `mindwell-cli --worlds FILE` reads the list.
val ReadList(const std::string& listText) {
    ReadWorlds read = Read(listText);
    val result = val::object();
    result.set("worlds", read.shownWorlds);
    result.set("messages", read.messages);
    return result;
}

// What `mindwell-cli --worlds FILE --seed S` writes for the list, in either format.
std::string ListOutput(const std::vector<WorldInputs>& worlds, std::uint64_t seed,
                       runs::Format format) {
    TextOutput out;
    runs::RunsWriter writer(format, 1, true, seed, out);
    for (const WorldInputs& world : worlds) writer.WriteRuns(world);
    return out.Text();
}

// {text, jsonLines, worlds, messages}, or null when the seed is not one the command line takes.
val RollList(const std::string& listText, const std::string& seedText) {
    const std::optional<std::uint64_t> seed = runs::ParseWholeNumber(seedText);
    if (!seed) return val::null();
    ReadWorlds read = Read(listText);
    val result = val::object();
    result.set("text", ListOutput(read.worlds, *seed, runs::Format::Text));
    result.set("jsonLines", ListOutput(read.worlds, *seed, runs::Format::Json));
    result.set("worlds", read.shownWorlds);
    result.set("messages", read.messages);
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
    emscripten::function("readList", &mindwell::ReadList);
    emscripten::function("rollList", &mindwell::RollList);
    // Text from outside, such as a value in the page's address, shown as the window and the
    // command line show it.
    emscripten::function(
        "shownSafely", +[](const std::string& text) { return mindwell::ShownSafely(text); });
}
