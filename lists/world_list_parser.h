// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The worlds of a list, in whichever layout the list itself shows:
// - column-aligned (a sector file): a header line naming the columns, a ruler of dashes under
//   it marking each column's width, then a world a line; the Hex, Name and UWP columns are
//   found by their names, wherever they stand;
// - tab-separated, after a header line naming the fields (Hex, Name and UWP in any order);
// - an older listing: free text first (a title, notes, a ruler), then a name, a four-digit hex
//   and a UWP a line, wherever the columns stand;
// - plain: a name, then the first word that is a UWP.
// Blank lines and comments are skipped in every layout; header, ruler and preamble lines are
// no errors; a line that should be a world and is not is given with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "list_layouts.h"
#include "world_line.h"
#include "world_list_reader.h"

namespace mindwell::lists {

// A world of the list, or a line that should have been one, with the line's number (from 1).
// A list that cannot be read on ends with a bad line whose reason says why: its number is that
// of the line under way, or 0 when the list broke off between lines.
struct ListEntry {
    std::uint64_t line = 0;
    std::variant<WorldInputs, BadLine> content;
};

class WorldListParser {
public:
    explicit WorldListParser(std::istream& list, std::size_t maxLineLength = kMaxWorldLineLength);

    // The next world or bad line; nothing once the list has ended.
    std::optional<ListEntry> Next();

private:
    enum class Layout { Undecided, Plain, Columns, Tabs, Listing };

    // Queues what the line gives, if anything.
    void Take(const WorldListLine& line);
    void TakeUndecided(std::uint64_t number, std::string_view text);
    void TakeFields(std::uint64_t number, std::string_view hex, std::string_view name,
                    std::string_view uwp);
    void TakeListing(std::uint64_t number, std::string_view text);
    // The list is plain after all: the lines held back are bad lines.
    void DecidePlain();

    WorldListReader reader_;
    std::size_t maxLineLength_;
    Layout layout_ = Layout::Undecided;
    FieldPlaces places_;
    std::vector<std::string_view> fields_;
    // A line naming a UWP column, held until the next line shows whether a ruler follows.
    std::string header_;
    bool headerHeld_ = false;
    // Lines before the first world, which are a listing's preamble or else bad lines.
    std::deque<ListEntry> heldBack_;
    bool preamble_ = false;
    std::deque<ListEntry> ready_;
};

}  // namespace mindwell::lists
