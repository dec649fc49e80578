// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the world-list reader, each line it gives to the line parser, and the
// whole input to every other parser of typed world inputs. Beyond crashes, hangs and bad memory
// reads, it stops on any result that breaks what the reader and the parsers promise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "world_line.h"
#include "world_list_reader.h"

namespace {

using mindwell::cli::WorldInputs;

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsLaw(const std::string& law) {
    return law == "A+" || (law.size() == 1 && law[0] >= '0' && law[0] <= '9');
}

// A world from any parser has normalised inputs, which parse again to themselves.
void CheckWorld(const WorldInputs& world) {
    Require(mindwell::cli::ParsePopulation(world.population) == world.population);
    Require(IsLaw(world.law) && mindwell::cli::ParseLaw(world.law) == world.law);
    if (world.uwp) {
        const auto again = mindwell::cli::ParseUwp(*world.uwp);
        Require(std::holds_alternative<WorldInputs>(again));
        Require(std::get<WorldInputs>(again).population == world.population);
        Require(std::get<WorldInputs>(again).law == world.law);
    }
    if (world.name) {
        constexpr std::string_view kWhitespace = " \t\r\n\v\f";
        Require(!world.name->empty());
        Require(kWhitespace.find(world.name->front()) == std::string_view::npos);
        Require(kWhitespace.find(world.name->back()) == std::string_view::npos);
    }
}

void CheckWorldLine(std::string_view text) {
    const auto line = mindwell::cli::ParseWorldLine(text);
    if (const auto* world = std::get_if<WorldInputs>(&line)) {
        Require(world->uwp.has_value());
        CheckWorld(*world);
    } else if (const auto* bad = std::get_if<mindwell::cli::BadLine>(&line)) {
        Require(!bad->reason.empty());
    }
}

// A cap far below the real one, so that inputs of the fuzzer's lengths reach long lines too.
constexpr std::size_t kMaxLineLength = 24;

// Every line is numbered in turn, holds no line end and no more than the cap, and together the
// lines, their ends and any byte-order mark are the whole input.
void CheckWorldList(std::string_view text) {
    std::istringstream list{std::string(text)};
    mindwell::cli::WorldListReader reader(list, kMaxLineLength);
    std::uint64_t lines = 0;
    std::size_t linesBytes = 0;
    while (const auto line = reader.Next()) {
        Require(line->number == ++lines);
        Require(line->text.size() <= kMaxLineLength);
        Require(line->text.find_first_of("\r\n") == std::string_view::npos);
        Require(!line->tooLong || line->text.empty());
        linesBytes += line->text.size();
        CheckWorldLine(line->text);
    }
    Require(linesBytes + lines <= text.size() + 1);
    Require(lines <= text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CheckWorldList(text);
    CheckWorldLine(text);

    const auto uwp = mindwell::cli::ParseUwp(text);
    if (const auto* world = std::get_if<WorldInputs>(&uwp)) CheckWorld(*world);

    if (const auto population = mindwell::cli::ParsePopulation(text)) {
        Require(population->size() == 1);
    }
    if (const auto law = mindwell::cli::ParseLaw(text)) Require(IsLaw(*law));
    return 0;
}
