// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table's cells (table_cells.h) as the parts of an Office Open XML workbook, for the page,
// which packs them into the zip a workbook is (web/zip.js): the same workbook as the command
// line's --format xlsx, with every cell a text cell, the header row frozen, an autofilter over the
// table and each column as wide as its widest cell.
#pragma once

#include <string>
#include <vector>

#include "table_cells.h"

namespace mindwell::runs {

struct PackagePart {
    std::string name;  // inside the zip, such as "xl/workbook.xml"
    std::string text;
};

// The workbook's parts for the header and these rows, the content types first.
std::vector<PackagePart> WorkbookParts(const std::vector<TableRow>& rows);

}  // namespace mindwell::runs
