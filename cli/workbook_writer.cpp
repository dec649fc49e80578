// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook_writer.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "spreadsheet_text.h"

namespace mindwell::cli {
namespace {

// A spreadsheet's last row; a longer table is cut off there rather than written broken.
constexpr std::uint32_t kMaxRows = 1'048'576;

// Falls back to /tmp when TMPDIR is unset or empty; Start puts both the workbook file and the
// library's constant-memory scratch files here.
std::filesystem::path TemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

// The workbook being written and the temporary file it goes to, removed whatever happens.
struct WorkbookWriter::Book {
    // Stays empty until mkstemps has created the file, so the destructor only removes a file this
    // writer made.
    std::string path;
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* text = nullptr;
    lxw_format* header = nullptr;

    // A workbook still open here is closed, which writes it, before its file is removed; Finish
    // sets workbook to null after its own close so it is never closed twice.
    ~Book() {
        if (workbook != nullptr) workbook_close(workbook);
        if (!path.empty()) std::filesystem::remove(path);
    }
};

WorkbookWriter::WorkbookWriter() = default;
WorkbookWriter::~WorkbookWriter() = default;

// Creates the temporary file and a workbook over it, then writes the header row as row 0; on any
// false return, book_ is left for ~Book to clean up.
bool WorkbookWriter::Start(std::uint64_t /*firstSeed*/, runs::RunsOutput& /*out*/) {
    book_ = std::make_unique<Book>();
    std::string pattern = (TemporaryFolder() / "mindwell-XXXXXX.xlsx").string();
    // The 5 keeps the ".xlsx" suffix while mkstemps fills in the six X's; only the name is wanted,
    // so the descriptor is closed at once.
    const int descriptor = mkstemps(pattern.data(), 5);
    if (descriptor < 0) return false;
    close(descriptor);
    book_->path = pattern;
    std::string folder = TemporaryFolder().string();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = folder.data();
    book_->workbook = workbook_new_opt(book_->path.c_str(), &options);
    if (book_->workbook == nullptr) return false;
    book_->sheet = workbook_add_worksheet(book_->workbook, "Worlds");
    // The text format ("@"), so that what is typed into a cell later stays text too.
    book_->text = workbook_add_format(book_->workbook);
    format_set_num_format(book_->text, "@");
    book_->header = workbook_add_format(book_->workbook);
    format_set_num_format(book_->header, "@");
    format_set_bold(book_->header);
    if (book_->sheet == nullptr) return false;
    runs::TableRow header;
    std::copy(runs::kTableHeader.begin(), runs::kTableHeader.end(), header.begin());
    return WriteRow(header);
}

bool WorkbookWriter::Write(const lists::WorldInputs& inputs, const runs::RunLabel& label,
                           const runs::GeneratedRun& run, runs::RunsOutput& /*out*/) {
    // rows_ counts the header row too, so at most 1,048,575 runs fit; past that, each write
    // returns false instead of writing past the sheet's last row.
    if (rows_ >= kMaxRows) return false;
    const runs::TableRow row = runs::TableCells(inputs, label, run);
    // Widths only grow to the widest cell seen and are applied in Finish.
    widths_.Widen(row);
    return WriteRow(row);
}

bool WorkbookWriter::WriteRow(const runs::TableRow& row) {
    // Row 0 is the header written by Start, so only that row gets the bold format.
    lxw_format* format = rows_ == 0 ? book_->header : book_->text;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        const lxw_error error =
            row[column].empty()
                ? worksheet_write_blank(book_->sheet, rows_, at, format)
                : worksheet_write_string(book_->sheet, rows_, at,
                                         lists::SpreadsheetEscaped(row[column]).c_str(), format);
        if (error != LXW_NO_ERROR) return false;
    }
    // Counted only after every cell of the row succeeded.
    ++rows_;
    return true;
}

bool WorkbookWriter::Finish(runs::RunsOutput& out) {
    for (std::size_t column = 0; column < runs::kTableColumns; ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        worksheet_set_column(book_->sheet, at, at, widths_.SheetWidth(column), nullptr);
    }
    // Row 0 stays in view while scrolling, and the autofilter runs from the header down to the
    // last row written, rows_ - 1.
    worksheet_freeze_panes(book_->sheet, 1, 0);
    worksheet_autofilter(book_->sheet, 0, 0, rows_ - 1,
                         static_cast<lxw_col_t>(runs::kTableColumns - 1));
    // Closing assembles the .xlsx in the temporary file; workbook is set to null whatever the
    // result, so ~Book does not close it again.
    const lxw_error closed = workbook_close(book_->workbook);
    book_->workbook = nullptr;
    if (closed != LXW_NO_ERROR) return false;
    // The finished file is copied to the output in 64 KiB pieces, and the first failed write stops
    // the copy.
    std::ifstream file(book_->path, std::ios::binary);
    std::array<char, 1 << 16> buffer{};
    while (file.read(buffer.data(), buffer.size()) || file.gcount() > 0) {
        if (!out.Write(std::string_view(buffer.data(), static_cast<std::size_t>(file.gcount())))) {
            return false;
        }
    }
    // The read loop ends at the end of the file as well as on error, so bad() is what tells a read
    // failure apart.
    return !file.bad();
}

}  // namespace mindwell::cli
