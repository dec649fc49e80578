// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table format's rows, from a run whose every roll is known: every field where a spreadsheet
// looks for it, and every hex and name quoted or guarded so that it reads back as it was.
#include "csv_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_run.h"
#include "writer_test_support.h"

namespace mindwell::runs {
namespace {

using CsvOutputTest = mindwell::testing::ScriptedRunTest;

TEST_F(CsvOutputTest, QuotesExactlyTheFieldsASpreadsheetWouldSplitOrTrim) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "Orsol", "Orsol"},
        {"not ASCII", "Zo\xC3\xAB \xE6\x9D\xB1", "Zo\xC3\xAB \xE6\x9D\xB1"},
        {"a comma", "Kestrel, Landing", "\"Kestrel, Landing\""},
        {"quotes", "The \"Hollow\" Moon", "\"The \"\"Hollow\"\" Moon\""},
        {"a line break", "Upper\r\nMere", "\"Upper\r\nMere\""},
        {"blanks at its ends", " Veyrin ", "\" Veyrin \""},
        {"empty", "", ""},
        {"bytes outside UTF-8, as every format writes them", "Bad\xFF\xFE", R"(Bad\xFF\xFE)"},
        // What a spreadsheet would take for a formula is guarded by an apostrophe, and so is an
        // apostrophe of the name's own, which the guard doubles.
        {"a formula", "=SUM(1+2)", "'=SUM(1+2)"},
        {"a plus", "+1", "'+1"},
        {"a minus", "-x", "'-x"},
        {"an at sign", "@a", "'@a"},
        {"a leading tab", "\tTabbed", "'\tTabbed"},
        {"a leading carriage return", "\rReturn", "\"'\rReturn\""},
        {"a leading apostrophe", "'quoted", "''quoted"},
        {"an apostrophe before a formula", "'=1", "''=1"},
        {"a formula with a comma", "=A1,B1", "\"'=A1,B1\""},
        {"an apostrophe inside", "Tamsin's Rest", "Tamsin's Rest"},
        // Numbers and controls are kept as they are.
        {"a number with a leading zero", "0107", "0107"},
        {"a number's exponent", "1E5", "1E5"},
        {"an escape", "Esc\x1B[2J", "Esc\x1B[2J"},
        {"a right-to-left override", "Mirror\xE2\x80\xAEtxt", "Mirror\xE2\x80\xAEtxt"},
        {"a comment mark", "#1", "\"#1\""},
    };
    const std::string report = Run("3", "A+", kNoInstitution);
    const GeneratedRun run{world, {}, report};
    CsvWriter writer;
    for (const Case& c : cases) {
        Gathered out;
        ASSERT_TRUE(writer.Write(lists::WorldInputs{c.text, "0101", "E200000-0", "0", "0"},
                                 RunLabel{18446744073709551615ULL, 2, 3}, run, out));
        EXPECT_EQ(out.text_, "0101," + c.written +
                                 ",E200000-0,0,0,18446744073709551615,2,2,Psioniphobia.,,,,"
                                 "\r\n")
            << c.name;
    }
    // A hex starts its row, where a comment mark or a byte-order mark would hide the row from a
    // reader of lists.
    const Case hexes[] = {
        {"plain", "0101", "0101"},
        {"a comment mark", "#1", "\"#1\""},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "0101",
         "\"\xEF\xBB\xBF"
         "0101\""},
        {"a formula", "=1", "'=1"},
        {"a minus", "-12", "'-12"},
    };
    for (const Case& c : hexes) {
        Gathered out;
        ASSERT_TRUE(writer.Write(lists::WorldInputs{"Orsol", c.text, "E200000-0", "0", "0"},
                                 RunLabel{1, 1, 1}, run, out));
        EXPECT_EQ(out.text_, c.written + ",Orsol,E200000-0,0,0,1,1,2,Psioniphobia.,,,,\r\n")
            << "hex: " << c.name;
    }
}

TEST_F(CsvOutputTest, StartsWithItsHeaderAndGivesEachPresentKindItsUid) {
    Gathered out;
    CsvWriter writer;
    ASSERT_TRUE(writer.Start(42, out));
    // Law 5 with a middle attitude; only the secret society's presence roll succeeds.
    const std::string report = Run("7", "5",
                                   {{12, 5},
                                    {12, 11},
                                    {12, 11},
                                    {12, 11},
                                    {12, 0},
                                    {12, 6},
                                    {12, 3},
                                    {12, 11},
                                    {12, 4},
                                    {5, 0},
                                    {5, 3},
                                    {9, 8}});
    ASSERT_TRUE(writer.Write(lists::WorldInputs{std::nullopt, std::nullopt, std::nullopt, "7", "5"},
                             RunLabel{42, 1, 1}, GeneratedRun{world, {}, report}, out));
    EXPECT_EQ(out.text_,
              "Hex,Name,UWP,Population,Law,Seed,Run,UAP,World View,Commercial,Educational,"
              "Government,Secret Society\r\n"
              ",,,7,5,42,1,5,Neutral.,,,,1/9/A/4/1/0/0/0/9/0\r\n");
}

}  // namespace
}  // namespace mindwell::runs
