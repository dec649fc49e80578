// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "overview_output.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "columns.h"
#include "display_width.h"
#include "outside_text.h"
#include "report_text.h"

namespace mindwell::runs {
namespace {

struct Column {
    std::string_view title;
    std::size_t width;
};

// The widest value of each: a hex, a name as most lists have them, a UWP, "A+", the longest world
// view and a UID's ten values with their slashes.
constexpr std::array<Column, 11> kColumns{{{columns::kHex, 4},
                                           {columns::kName, 20},
                                           {columns::kUwp, 9},
                                           {columns::kPopulationShort, 3},
                                           {columns::kLaw, 3},
                                           {columns::kUap, 3},
                                           {columns::kWorldView, 27},
                                           {KindTitle(InstitutionKind::Commercial), 19},
                                           {KindTitle(InstitutionKind::Educational), 19},
                                           {KindTitle(InstitutionKind::Government), 19},
                                           {KindTitle(InstitutionKind::SecretSociety), 19}}};

// The line's cells, each in its column and two blanks apart, without trailing blanks. Widths are
// a terminal's columns, so that wide and combining characters keep the columns; a cell wider
// than its column, such as a long name, is cut to it and ends in "…".
void AppendCells(std::string& line, const std::array<std::string, kColumns.size()>& cells) {
    for (std::size_t at = 0; at < cells.size(); ++at) {
        if (at + 1 == cells.size()) {
            line += cells[at];
            break;
        }
        const std::size_t width = kColumns[at].width;
        std::size_t used = DisplayWidth(cells[at]);
        if (used <= width) {
            line += cells[at];
        } else {
            std::string_view kept = WithinColumns(cells[at], width - 1);
            kept = kept.substr(0, kept.find_last_not_of(' ') + 1);
            line.append(kept).append("\u2026");
            used = DisplayWidth(kept) + 1;
        }
        line.append(width - used + 2, ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    line += "\r\n";
}

}  // namespace

bool OverviewWriter::Start(std::uint64_t firstSeed, RunsOutput& out) {
    std::array<std::string, kColumns.size()> titles;
    std::array<std::string, kColumns.size()> rulers;
    for (std::size_t at = 0; at < kColumns.size(); ++at) {
        titles[at] = kColumns[at].title;
        rulers[at] = std::string(kColumns[at].width, '-');
    }
    line_ = "# Overview, seed " + std::to_string(firstSeed) + "\r\n";
    AppendCells(line_, titles);
    AppendCells(line_, rulers);
    return out.Write(line_);
}

bool OverviewWriter::Write(const WorldInputs& inputs, const RunLabel& /*label*/,
                           const GeneratedRun& run, RunsOutput& out) {
    const WorldProfile& profile = run.profile;
    std::array<std::string, kColumns.size()> cells{
        ShownSafely(inputs.hex.value_or("")),
        ShownSafely(inputs.name.value_or("")),
        inputs.uwp.value_or(""),
        inputs.population,
        inputs.law,
        profile.UAPDigit,
        profile.WorldView,
    };
    std::size_t at = 7;
    for (const InstitutionKind kind : kAllKinds) {
        cells[at++] = profile.Present[kind] == 1 ? UidText(profile.Record[kind]) : "-";
    }
    line_.clear();
    AppendCells(line_, cells);
    return out.Write(line_);
}

}  // namespace mindwell::runs
