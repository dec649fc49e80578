// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the world-list reader, each line it gives to the line parser, the
// whole input to the list parser of every layout and to every other parser of typed world
// inputs. Beyond crashes, hangs and bad memory
// reads, it stops on any result that breaks what the reader and the parsers promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "list_line_reader.h"
#include "world_line.h"
#include "world_list_parser.h"

namespace {

using mindwell::lists::WorldInputs;

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsLaw(const std::string& law) {
    return law == "A+" || (law.size() == 1 && law[0] >= '0' && law[0] <= '9');
}

// A world from any parser has normalised inputs, which parse again to themselves.
void CheckWorld(const WorldInputs& world) {
    Require(mindwell::lists::ParsePopulation(world.population) == world.population);
    Require(IsLaw(world.law) && mindwell::lists::ParseLaw(world.law) == world.law);
    if (world.uwp) {
        const auto again = mindwell::lists::ParseUwp(*world.uwp);
        Require(std::holds_alternative<WorldInputs>(again));
        Require(std::get<WorldInputs>(again).population == world.population);
        Require(std::get<WorldInputs>(again).law == world.law);
    }
    if (world.name) {
        constexpr std::string_view kWhitespace = " \t\r\n\v\f";
        Require(!world.name->empty());
        // A table's apostrophe guards a leading tab, which the name then keeps.
        Require(world.name->front() == '\t' ||
                kWhitespace.find(world.name->front()) == std::string_view::npos);
        Require(kWhitespace.find(world.name->back()) == std::string_view::npos);
    }
}

void CheckWorldLine(std::string_view text) {
    const auto line = mindwell::lists::ParseWorldLine(text);
    if (const auto* world = std::get_if<WorldInputs>(&line)) {
        Require(world->uwp.has_value());
        CheckWorld(*world);
    } else if (const auto* bad = std::get_if<mindwell::lists::BadLine>(&line)) {
        Require(!bad->reason.empty());
    }
}

// A cap far below the real one, so that inputs of the fuzzer's lengths reach long lines too.
constexpr std::size_t kMaxLineLength = 24;

// Every line is numbered in turn, holds no line end and no more than the cap, and together the
// lines, their ends and any byte-order mark are the whole input as UTF-8, up to a NUL.
void CheckWorldList(std::string_view text) {
    mindwell::lists::TextBytes list(text);
    mindwell::lists::ListLineReader reader(list, kMaxLineLength);
    using Kind = mindwell::lists::ListLine::Kind;
    std::uint64_t lines = 0;
    std::size_t linesBytes = 0;
    bool lastTooLong = false;
    while (const auto line = reader.Next()) {
        // A NUL in the rest of a line too long ends the list on that line.
        const bool toldAgain = line->kind == Kind::Binary && lastTooLong && line->number == lines;
        Require(toldAgain || line->number == lines + 1);
        lines = line->number;
        lastTooLong = line->kind == Kind::TooLong;
        Require(line->text.size() <= kMaxLineLength);
        Require(line->text.find_first_of("\r\n") == std::string_view::npos);
        Require(line->text.find('\0') == std::string_view::npos);
        Require(line->kind == Kind::Text || line->text.empty());
        linesBytes += line->text.size();
        CheckWorldLine(line->text);
    }
    // UTF-16 given as UTF-8 grows by half at most (three bytes for each two), Windows-1252
    // threefold at most.
    const bool utf16 =
        text.size() >= 2 && (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF");
    Require(linesBytes + lines <= (utf16 ? text.size() * 3 / 2 : text.size() * 3) + 1);
    Require(lines <= text.size());
}

// Whatever the layout, every entry is a normalised world or a reason, on a line of the input,
// in order (a line too long may be told again as the binary list's end); a name or hex is never
// empty nor padded.
void CheckParsedList(std::string_view text) {
    mindwell::lists::TextBytes list(text);
    mindwell::lists::WorldListParser parser(list, kMaxLineLength);
    std::uint64_t lastLine = 0;
    while (const auto entry = parser.Next()) {
        Require(entry->line >= lastLine && entry->line <= text.size());
        lastLine = entry->line;
        if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
            Require(world->uwp.has_value());
            CheckWorld(*world);
            if (world->hex) {
                constexpr std::string_view kWhitespace = " \t\r\n\v\f";
                Require(!world->hex->empty());
                Require(kWhitespace.find(world->hex->front()) == std::string_view::npos);
                Require(kWhitespace.find(world->hex->back()) == std::string_view::npos);
            }
        } else {
            Require(!std::get<mindwell::lists::BadLine>(entry->content).reason.empty());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckWorldList(text);
    CheckParsedList(text);
    CheckWorldLine(text);

    const auto uwp = mindwell::lists::ParseUwp(text);
    if (const auto* world = std::get_if<WorldInputs>(&uwp)) CheckWorld(*world);

    if (const auto population = mindwell::lists::ParsePopulation(text)) {
        Require(population->size() == 1);
    }
    if (const auto law = mindwell::lists::ParseLaw(text)) Require(IsLaw(*law));
    return 0;
}
