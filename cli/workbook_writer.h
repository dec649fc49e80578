// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --format xlsx: the table's cells (runs/table_cells.h) as an Office Open XML workbook, written by
// libxlsxwriter. Every cell a text cell, so that a hex such as 0101, a 20-digit seed or a name
// such as =SUM(1+2) is kept as it is; the header row frozen, an autofilter over the table, and
// each column as wide as its widest cell. The rows go into a temporary file as they come (the
// library's constant-memory mode), so that a list of any length needs little memory; the
// workbook is put together at the end and copied to the output.
#pragma once

#include <cstdint>
#include <memory>

#include "format_writer.h"
#include "table_cells.h"

namespace mindwell::cli {

class WorkbookWriter final : public runs::FormatWriter {
public:
    WorkbookWriter();
    ~WorkbookWriter() override;
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    bool Start(std::uint64_t firstSeed, runs::RunsOutput& out) override;
    bool Write(const lists::WorldInputs& inputs, const runs::RunLabel& label,
               const runs::GeneratedRun& run, runs::RunsOutput& out) override;
    bool Finish(runs::RunsOutput& out) override;

private:
    struct Book;
    bool WriteRow(const runs::TableRow& row);

    std::unique_ptr<Book> book_;
    std::uint32_t rows_ = 0;
    runs::ColumnWidths widths_;
};

}  // namespace mindwell::cli
