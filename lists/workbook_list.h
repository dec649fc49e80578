// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook (Office Open XML, .xlsx) as a world list: its first sheet's rows written as a
// comma-separated list, which the list reader then reads as any such list, so that a workbook and
// a CSV of the same cells give the same worlds and the same messages. Each row of the sheet is the
// line of the same number (missing rows blank lines), and each cell a field in its column (missing
// cells empty), its text as a spreadsheet shows it: a shared or inline string as it is, a number
// in its digits (101 stays "101", which the reader takes for the hex 0101), a formula's last
// value. Every cell is guarded and quoted as the table format writes its hexes and names, so that
// the reader takes back exactly the cell's text.
//
// The package's parts come unpacked from whoever opened its zip (the command line, the page); the
// first sheet is found as a spreadsheet finds it, through the package's and the workbook's
// relationships. The list made is bounded as any list the page reads is.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace mindwell::lists {

// The most bytes a workbook's parts may unpack to, all together, and the most bytes of the list
// made from its sheet: the XML of a sheet takes several times the bytes of its cells as text.
inline constexpr std::size_t kMaxWorkbookListBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxWorkbookPartBytes = 16 * kMaxWorkbookListBytes;

// The parts of a package by their names inside it ("xl/workbook.xml"), unpacked.
using PackageParts = std::map<std::string, std::string, std::less<>>;

// Why a file is no workbook that can be read, said to its reader.
struct WorkbookError {
    std::string reason;
};

// The zip's first bytes, by which a workbook is told from a text list.
inline constexpr std::string_view kZipMark = "PK\x03\x04";

// Whether the part of this name is one a list is read from: the relationships and the XML parts.
bool IsListPart(std::string_view name);

// The first sheet as a comma-separated list, its lines ended by LF.
std::variant<std::string, WorkbookError> WorkbookListText(const PackageParts& parts);

}  // namespace mindwell::lists
