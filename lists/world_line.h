// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a world's two inputs from what a user types: a population digit and a law level on
// their own, a whole UWP, or one line of a list in the plain layout (a name, then a UWP). Pure
// functions, so they can be fuzzed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "world_inputs.h"

namespace mindwell::lists {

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
    // The line as read (a record of a separated file may span lines), cut to its first
    // kShownLineLength characters and "…" when longer, so that a message can show it; empty for a
    // line too long to be kept or a list that cannot be read on.
    std::string text;
    friend bool operator==(const BadLine&, const BadLine&) = default;
};
inline constexpr std::size_t kShownLineLength = 120;

// `line` as a bad line keeps it.
std::string ShownLine(std::string_view line);

// A line of a list in the plain layout: blank and comment lines are skipped; otherwise the
// first word that is a UWP gives the world and what stands before it, trimmed, its name.
std::variant<SkippedLine, WorldInputs, BadLine> ParseWorldLine(std::string_view line);

// The first word of the line that is a UWP: where it starts, and the world it gives; nothing
// when there is none.
struct FoundUwp {
    std::size_t at = 0;
    WorldInputs world;
};
std::optional<FoundUwp> FindUwp(std::string_view line);

// Why a field or a line holds no UWP: the first word shaped like one and why it is not one, or
// that there is none.
std::string NoUwpReason(std::string_view text);

}  // namespace mindwell::lists
