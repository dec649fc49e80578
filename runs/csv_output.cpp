// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_output.h"

#include <string>

#include "csv_field.h"
#include "formula_guard.h"
#include "table_cells.h"

namespace mindwell::runs {
namespace {

// The header row, written once.
std::string HeaderRow() {
    std::string row;
    for (const std::string_view name : kTableHeader) lists::AppendCsvField(row, name);
    row.back() = '\r';
    return row + '\n';
}

}  // namespace

bool CsvWriter::Start(std::uint64_t /*firstSeed*/, RunsOutput& out) {
    return out.Write(HeaderRow());
}

bool CsvWriter::Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
                      RunsOutput& out) {
    TableRow cells = TableCells(inputs, label, run);
    // The two texts from outside are guarded against a spreadsheet's formulas; the other cells
    // are digits, codes and the rules' own words, which never start as a formula does.
    cells[kHexColumn] = lists::FormulaGuarded(cells[kHexColumn]);
    cells[kNameColumn] = lists::FormulaGuarded(cells[kNameColumn]);
    row_.clear();
    for (const std::string& cell : cells) lists::AppendCsvField(row_, cell);
    row_.back() = '\r';
    row_ += '\n';
    return out.Write(row_);
}

}  // namespace mindwell::runs
