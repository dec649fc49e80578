// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_cells.h"

#include <algorithm>

#include "display_width.h"
#include "outside_text.h"
#include "report_text.h"

namespace mindwell::runs {

TableRow TableCells(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run) {
    const WorldProfile& profile = run.profile;
    // The nine leading cells are set here; the cells after them start empty, as std::string does,
    // and are filled only for kinds present.
    TableRow row{ValidUtf8(inputs.hex.value_or("")),
                 ValidUtf8(inputs.name.value_or("")),
                 inputs.uwp.value_or(""),
                 inputs.population,
                 inputs.law,
                 std::to_string(label.seed),
                 std::to_string(label.run),
                 profile.UAPDigit,
                 profile.WorldView};
    // The UIDs fill the last kAllKinds.size() columns, one for each kind in kAllKinds order;
    // column advances for absent kinds too, so each kind keeps its own column.
    std::size_t column = kTableColumns - kAllKinds.size();
    for (const InstitutionKind kind : kAllKinds) {
        if (profile.Present[kind] == 1) row[column] = UidText(profile.Record[kind]);
        ++column;
    }
    return row;
}

ColumnWidths::ColumnWidths() {
    for (std::size_t column = 0; column < kTableColumns; ++column) {
        // Starting from the header's width means a column is never narrower than its title, even
        // with no rows.
        widths_[column] = DisplayWidth(kTableHeader[column]);
    }
}

void ColumnWidths::Widen(const TableRow& row) {
    for (std::size_t column = 0; column < kTableColumns; ++column) {
        widths_[column] = std::max(widths_[column], DisplayWidth(row[column]));
    }
}

double ColumnWidths::SheetWidth(std::size_t column) const {
    constexpr std::size_t kFilterButton = 3;
    constexpr std::size_t kWidest = 255;
    // Three characters of room are added, capped at 255: a widest cell of 9 gives 12, and one of
    // 300 gives 255.
    return static_cast<double>(std::min(kWidest, widths_[column] + kFilterButton));
}

}  // namespace mindwell::runs
