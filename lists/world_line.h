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

namespace mindwell::lists {

// The two inputs of one world as the generator takes them, with what the user called the world.
struct WorldInputs {
    std::optional<std::string> name;  // from a world list, when the line names the world
    std::optional<std::string> hex;   // the world's place on the map, when its list gives one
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
    // The line as read (a record of a separated file may span lines), cut to its first
    // kShownLineLength characters and "…" when longer, so that a message can show it; empty for a
    // line too long to be kept or a list that cannot be read on.
    std::string text;
    friend bool operator==(const BadLine&, const BadLine&) = default;
};
inline constexpr std::size_t kShownLineLength = 120;

// `line` as a bad line keeps it.
std::string ShownLine(std::string_view line);
// Whether a line is blank or a comment: its first character after any blanks is "#". Such lines
// are skipped in every layout of list.
bool IsBlankOrComment(std::string_view line);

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

// A space, a tab, a line end, a vertical tab or a form feed: what separates words on a line and
// is cut off around a field.
bool IsBlank(char c);

// Whether the byte starts a character of UTF-8 text: continuation bytes belong to the character
// before them.
bool StartsCharacter(char byte);

// The line without a byte-order mark at its start: files joined one after the other leave one at
// the start of each but the first.
std::string_view WithoutByteOrderMark(std::string_view line);

// Blanks cut off at both ends.
std::string_view Trimmed(std::string_view text);

// A name or hex as a list gives it: trimmed, and nothing when that leaves nothing.
std::optional<std::string> GivenText(std::string_view text);

}  // namespace mindwell::lists
