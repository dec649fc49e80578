// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's cells, one source for every table file (the CSV and the workbook), so that they can
// never differ in content: the column names, and a run's row as text, the hex and name as the list
// gave them (bytes outside UTF-8 written as the other formats write them), unguarded. Each file
// adds what its kind needs: the CSV its quotes and formula guard, the workbook nothing, since a
// workbook's text cell is text. And the width each column needs to show its cells whole.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "columns.h"
#include "report_seeds.h"
#include "world_inputs.h"
#include "world_runner.h"

namespace mindwell::runs {

inline constexpr std::size_t kTableColumns = 13;
inline constexpr std::array<std::string_view, kTableColumns> kTableHeader{
    columns::kHex,
    columns::kName,
    columns::kUwp,
    columns::kPopulation,
    columns::kLaw,
    columns::kSeed,
    columns::kRun,
    columns::kUap,
    columns::kWorldView,
    KindTitle(InstitutionKind::Commercial),
    KindTitle(InstitutionKind::Educational),
    KindTitle(InstitutionKind::Government),
    KindTitle(InstitutionKind::SecretSociety)};
// The columns of text from outside, which a spreadsheet could take for a formula.
inline constexpr std::size_t kHexColumn = 0;
inline constexpr std::size_t kNameColumn = 1;

using TableRow = std::array<std::string, kTableColumns>;

// The run's row: the world, its seed and run, its attitude and the UID of each institution kind,
// empty where the world has none.
TableRow TableCells(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run);

// The widest cell of each column so far, in a terminal's columns (display width), header included.
class ColumnWidths {
public:
    ColumnWidths();
    void Widen(const TableRow& row);
    std::size_t Of(std::size_t column) const { return widths_[column]; }
    // The column's width in a spreadsheet, in characters: its widest cell and a little room for
    // the filter's button, at most a spreadsheet's widest column.
    double SheetWidth(std::size_t column) const;

private:
    std::array<std::size_t, kTableColumns> widths_{};
};

}  // namespace mindwell::runs
