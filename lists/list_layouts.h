// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a list's lines that tell its layout apart and find a world's fields in each:
// a sector file's columns under their header and ruler, the fields of a tab- or comma-separated
// record, and the hex before a UWP in an older listing. Pure functions over one line each.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mindwell::lists {

// Where a world's fields stand on its line: character positions in a column-aligned file,
// field numbers in a tab- or comma-separated one. A list without a column has none of its field.
struct FieldPlaces {
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;  // std::string_view::npos for the last column: to the line's end
    };
    std::optional<Span> hex;
    std::optional<Span> name;
    Span uwp;
};

// Whether the text is `name`, ignoring case.
bool IsName(std::string_view text, std::string_view name);

// A line of dashes and blanks, with at least one dash: a column-aligned file's ruler.
bool IsRuler(std::string_view line);

// Whether one of the text's blank-separated words is `name`, ignoring case: "World Name" names
// a Name column. A line with a word "UWP" is a header naming columns.
bool HasWord(std::string_view text, std::string_view name);

// Whether a header's field or column is named `name`: one of its blank-separated words is, as in
// "World Name", or its first word is, cut where a character other than a letter or a digit
// stands, as in "Hex, map".
bool NamesColumn(std::string_view header, std::string_view name);

// The columns of a column-aligned file: each run of dashes on the ruler is one, named by the
// header's text above it. Where the header goes on past the ruler's end, each of its words there
// starts a column of its own, and the last ruled column ends where the first of them starts.
// Nothing unless one is named UWP.
std::optional<FieldPlaces> ColumnPlaces(std::string_view header, std::string_view ruler);

// A column's text on a line, counted in UTF-8 characters, so that names beyond ASCII keep
// their columns; empty where the line ends before it.
std::string_view ColumnText(std::string_view line, FieldPlaces::Span span);

// The fields of a tab- or comma-separated header: the Hex, Name and UWP columns by their numbers
// (each span one field wide). Nothing unless a field is named UWP, and names neither Hex nor
// Name too, as the one field of a header that is not separated this way would.
std::optional<FieldPlaces> SeparatedPlaces(const std::vector<std::string>& header);

// The field at a place of a separated record; empty where the record has no such field.
std::string_view SeparatedField(const std::vector<std::string>& fields,
                                std::optional<FieldPlaces::Span> place);

// A name or hex as a spreadsheet's table gives it: as GivenText gives it, without the apostrophe
// that guards it from being taken for a formula.
std::optional<std::string> TableText(std::string_view field);
// A hex as a spreadsheet's table gives it, where three digits are a hex of four whose leading zero
// the spreadsheet dropped, taking it for a number.
std::optional<std::string> TableHex(std::string_view field);

// The hex of three or four digits that ends `text` (what stands before a UWP on a listing's
// line), after a blank or at the start: where it starts, or nothing when the last word is not
// such a hex.
std::optional<std::size_t> HexBefore(std::string_view text);

}  // namespace mindwell::lists
