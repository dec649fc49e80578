// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a world's two inputs from what a user types: a population digit and a law level on
// their own, a whole UWP, or one line of a world list. Pure functions, so they can be fuzzed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace mindwell::cli {

// The two inputs of one world as the generator takes them, with what the user called the world.
struct WorldInputs {
    std::optional<std::string> name;  // from a world list, when the line names the world
    std::optional<std::string> uwp;   // upper-cased, when the world was given by its UWP
    std::string population;           // a digit code, "0" to "G"
    std::string law;                  // "0" to "9" or "A+"
    friend bool operator==(const WorldInputs&, const WorldInputs&) = default;
};

// A digit code in either case, upper-cased; nothing for anything else.
std::optional<std::string> ParsePopulation(std::string_view text);
// "0" to "9" as they are; "A+" and every letter "A" to "G", in either case, as "A+".
std::optional<std::string> ParseLaw(std::string_view text);

// A starport letter, six digit codes, "-" and a tech-level digit code, in either case, such as
// "B867889-C": population is the fifth character, law level the seventh. Gives the world, or
// why the word is not a UWP.
std::variant<WorldInputs, std::string> ParseUwp(std::string_view word);

struct SkippedLine {
    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};
struct BadLine {
    std::string reason;
    friend bool operator==(const BadLine&, const BadLine&) = default;
};
// A line of a world list: blank lines and lines whose first character after any blanks is "#"
// are skipped; otherwise the
// first word that is a UWP gives the world and what stands before it, trimmed, its name.
std::variant<SkippedLine, WorldInputs, BadLine> ParseWorldLine(std::string_view line);

}  // namespace mindwell::cli
