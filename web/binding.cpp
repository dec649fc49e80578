// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's door to the core: a population digit, a law level and a seed in; the report, the
// finished profile and the dice out, as plain JavaScript values. Nothing of the rules or the
// report is known here; they come from generation/ and report/ as they are.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "generator.h"
#include "outside_text.h"
#include "report_text.h"
#include "seeded_random_source.h"

namespace mindwell {
namespace {

using emscripten::val;

// A seed as the page's address holds it: decimal digits only, 0 to 2^64 - 1.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

val Institute(InstitutionKind kind, const InstituteRecord& record) {
    val departments = val::object();
    for (const Department department : kAllDepartments) {
        if (record.HasDept[department] == 1) {
            departments.set(std::string(DepartmentCode(department)),
                            record.DeptQuality[department]);
        }
    }
    val institute = val::object();
    institute.set("kind", std::string(KindName(kind)));
    institute.set("uid", UidText(record));
    institute.set("sp", record.SP);
    institute.set("spText", record.SPText);
    institute.set("ir", record.IRDigit);
    institute.set("irText", record.IRText);
    institute.set("am", record.AMDigit);
    institute.set("amText", record.AMText);
    institute.set("qi", record.QI);
    institute.set("nd", record.ND);
    institute.set("departments", departments);
    return institute;
}

val Profile(const WorldProfile& world) {
    val institutions = val::array();
    for (const InstitutionKind kind : kAllKinds) {
        if (world.Present[kind] == 1)
            institutions.call<void>("push", Institute(kind, world.Record[kind]));
    }
    val profile = val::object();
    profile.set("population", world.PopulationDigit);
    profile.set("law", world.LawLevel);
    profile.set("uap", world.UAPDigit);
    profile.set("worldView", world.WorldView);
    profile.set("institutions", institutions);
    return profile;
}

// One run: {report, profile, dice}, or null when the seed is not a whole number from 0 to
// 2^64 - 1. The population digit and the law level are the page's list items.
val Roll(const std::string& population, const std::string& law, const std::string& seedText) {
    const std::optional<std::uint64_t> seed = ParseSeed(seedText);
    if (!seed) return val::null();
    SeededRandomSource source(*seed);
    Generator generator(source);
    val dice = val::array();
    generator.SetDrawObserver([&dice](const DrawRecord& draw) {
        val die = val::object();
        die.set("n", draw.n);
        die.set("value", draw.value);
        die.set("purpose", std::string(draw.purpose));
        dice.call<void>("push", die);
    });
    const WorldProfile& world = generator.Run(population, law);
    val result = val::object();
    result.set("seed", std::to_string(*seed));
    result.set("report", ComposeReportText(world));
    result.set("profile", Profile(world));
    result.set("dice", dice);
    return result;
}

// Whether the text is a seed the page can roll with.
bool IsSeed(const std::string& text) {
    return ParseSeed(text).has_value();
}

// Text from outside, such as a value in the page's address, as the page shows it: with its
// bidirectional controls as escapes, from the same list as the window's and the command line's.
std::string WithBidiControlsShown(const std::string& text) {
    return WithBidiControlsEscaped(text);
}

}  // namespace
}  // namespace mindwell

EMSCRIPTEN_BINDINGS(mindwell_core) {
    emscripten::function("roll", &mindwell::Roll);
    emscripten::function("isSeed", &mindwell::IsSeed);
    emscripten::function("withBidiControlsShown", &mindwell::WithBidiControlsShown);
}
