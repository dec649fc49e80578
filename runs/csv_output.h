// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table format, for spreadsheets (RFC 4180): the table's cells (table_cells.h), a header
// row, then one row a run with the world, its seed and run, its attitude and the UID of each
// institution kind, empty where the world has none. A hex or name that a spreadsheet would take
// for a formula is guarded by an apostrophe (lists::FormulaGuarded); a field holding a comma, a
// quote, a line end or blanks at either end, or starting with a comment mark or a byte-order mark,
// is quoted, its quotes doubled (lists::AppendCsvField), so that every hex and name reads back as
// it was written, in a spreadsheet and in Mindwell's own reader. Control characters are kept as
// they are: the table is data, not text for a terminal. CR LF ends every row.
#pragma once

#include <string>
#include <string_view>

#include "format_writer.h"

namespace mindwell::runs {

class CsvWriter final : public FormatWriter {
public:
    bool Start(std::uint64_t firstSeed, RunsOutput& out) override;
    bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
               RunsOutput& out) override;

private:
    std::string row_;  // kept from run to run, so that its buffer is reused
};

}  // namespace mindwell::runs
