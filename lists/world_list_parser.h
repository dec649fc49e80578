// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worlds of a list, in whichever layout the list itself shows:
// - column-aligned (a sector file): a header line naming the columns, a ruler of dashes under
//   it marking each column's width, then a world a line; the Hex, Name and UWP columns are
//   found by their names, wherever they stand;
// - tab- or comma-separated (a spreadsheet's table), after a header naming the fields (Hex, Name
//   and UWP in any order; a separator inside a quoted name never decides which); a quoted field
//   may hold separators, quotes and line breaks, as long as its record keeps within the cap on a
//   line's length and its quote is closed; a hex or name loses the apostrophe that guards it
//   from being taken for a formula, and a hex of three digits gets back the leading zero a
//   spreadsheet dropped;
// - an older listing: free text first (a title, notes, a ruler; up to kMaxPreamble lines), then
//   a name, a hex of three or four digits and a UWP a line, wherever the columns stand;
// - plain: a name, then the first word that is a UWP.
// Another header (with its ruler, in a column-aligned file) further down a column-aligned or
// separated list starts its columns afresh, as where two files were put one after the other.
// A byte-order mark at a line's start is dropped, as where marked files were joined; blank lines
// and comments are skipped in every layout; header, ruler and preamble lines are
// no errors; a line that should be a world and is not is given with the reason, and in a
// column-aligned or separated list the reason says what stood in the UWP column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "list_layouts.h"
#include "list_line_reader.h"
#include "separated_records.h"
#include "world_line.h"

namespace mindwell::lists {

// Lines of a listing's preamble held back before its first world, room for pages of notes:
// past that many without a world, the list is plain and they are its bad lines, reported without
// waiting longer and without holding more of them in memory.
inline constexpr std::size_t kMaxPreamble = 1000;

// A world of the list, or a line that should have been one, with the line's number (from 1).
// A list that cannot be read on ends with a bad line whose reason says why: its number is that
// of the line under way, or 0 when the list broke off between lines.
struct ListEntry {
    std::uint64_t line = 0;
    std::variant<WorldInputs, BadLine> content;
};

class WorldListParser {
public:
    explicit WorldListParser(ListBytes& list, std::size_t maxLineLength = kMaxWorldLineLength);

    // The next world or bad line; nothing once the list has ended.
    std::optional<ListEntry> Next();

private:
    enum class Layout { Undecided, Plain, Columns, Tabs, Csv, Listing };

    // Queues what the line gives, if anything.
    void Take(const ListLine& line);
    // A line read as text, or a line of a record broken off, read afresh.
    void TakeText(std::uint64_t number, std::string_view text);
    // A line of a record broken off, read afresh.
    void TakeQueued();
    // Whether `text` is the ruler under the header held, which starts the list's columns; the
    // held header is let go either way.
    bool StartsColumns(std::string_view text);
    void TakeUndecided(std::uint64_t number, std::string_view text);
    // A line of a column-aligned or separated list.
    void TakeArranged(std::uint64_t number, std::string_view text);
    // A line of a separated list, which may go on with a record begun on the lines before.
    void TakeRecordLine(std::uint64_t number, std::string_view text);
    // A world, or a header, or a bad line of a column-aligned or separated list, from the fields
    // found on `text`.
    void TakeFields(std::uint64_t number, std::string_view text);
    void TakeListing(std::uint64_t number, std::string_view text);
    // The layout a tab- or comma-separated header starts, with its places taken.
    std::optional<Layout> SeparatedHeader(std::string_view text);
    // Why a line of a column-aligned or separated list holds no world, `uwp` standing in its UWP
    // column (trimmed).
    std::string ArrangedReason(std::string_view text, std::string_view uwp) const;
    void TakeBad(std::uint64_t number, std::string reason, std::string_view text);
    // A record still open is broken off, and so is any that the lines read afresh open.
    void CloseRecord();
    // The list is plain after all: the lines held back are bad lines.
    void DecidePlain();

    ListLineReader reader_;
    std::size_t maxLineLength_;
    // Said of every line of a quote bomb, so composed once.
    std::string notClosedWithinCap_;
    Layout layout_ = Layout::Undecided;
    FieldPlaces places_;
    std::vector<std::string> fields_;
    std::vector<std::string> headerFields_;  // of a line that may be a separated header
    // A line naming a UWP column, held until the next line shows whether a ruler follows.
    std::string header_;
    bool headerHeld_ = false;
    // The records of a separated list, which a quoted field keeps open across lines.
    SeparatedRecords records_;
    // Lines before the first world, which are a listing's preamble or else bad lines.
    std::deque<ListEntry> heldBack_;
    bool preamble_ = false;
    std::deque<ListEntry> ready_;
};

}  // namespace mindwell::lists
