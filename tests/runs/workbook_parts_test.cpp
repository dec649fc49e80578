// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's workbook holds the table's cells: its parts, read back as a list, give the CSV
// writer's rows for the same runs, hostile names included; and it carries its frozen header,
// filter and column widths.
#include "workbook_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "csv_output.h"
#include "workbook_list.h"
#include "world_runner.h"
#include "writer_test_support.h"

namespace mindwell::runs {
namespace {

TEST(WorkbookPartsTest, HoldTheCsvCellsOfTheSameRuns) {
    const std::vector<lists::WorldInputs> worlds{
        {"=SUM(1+2)", "0101", "B867889-C", "8", "9"},
        {"'quoted", "0102", "C5749A0-D", "9", "0"},
        {"Esc\x1B[2J <b>&amp;</b>", "=1", "E200000-0", "0", "0"},
        {"Cr\rLf\n Under_x0041_score ", "#1", "A777759-C", "7", "9"},
        {"Mirror\xE2\x80\xAEtxt \xE6\x9D\xB1 Bad\xFF", std::nullopt, std::nullopt, "7", "5"},
        {std::nullopt, "0107", "X9A5B47-3", "A", "3"},
    };
    WorldRunner runner;
    CsvWriter csv;
    // The table's rows, each ended by LF as the list made from a workbook ends them.
    std::string expected;
    const auto take = [&expected](Gathered& row) {
        ASSERT_TRUE(row.text_.ends_with("\r\n"));
        expected.append(row.text_, 0, row.text_.size() - 2).append(1, '\n');
    };
    Gathered header;
    ASSERT_TRUE(csv.Start(1, header));
    take(header);
    std::vector<TableRow> rows;
    std::uint64_t seed = 18446744073709551615ULL;
    for (const lists::WorldInputs& world : worlds) {
        const RunLabel label{seed--, 1, 1};
        const GeneratedRun& run = runner.Run(world, label.seed);
        Gathered row;
        ASSERT_TRUE(csv.Write(world, label, run, row));
        take(row);
        rows.push_back(TableCells(world, label, run));
    }
    lists::PackageParts parts;
    for (const PackagePart& part : WorkbookParts(rows)) parts.emplace(part.name, part.text);
    const auto list = lists::WorkbookListText(parts);
    ASSERT_TRUE(std::holds_alternative<std::string>(list))
        << std::get<lists::WorkbookError>(list).reason;
    EXPECT_EQ(std::get<std::string>(list), expected);

    const std::string& sheet = parts.at("xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" "
                         "state=\"frozen\"/>"),
              std::string::npos);
    EXPECT_NE(sheet.find("<autoFilter ref=\"A1:M7\"/>"), std::string::npos);
    // The seed column: twenty digits and the filter's button, stored as spreadsheets store it.
    EXPECT_NE(sheet.find("<col min=\"6\" max=\"6\" width=\"23.7109375\""), std::string::npos);
}

}  // namespace
}  // namespace mindwell::runs
