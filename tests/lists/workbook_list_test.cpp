// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook's first sheet made a list: each kind of cell as a spreadsheet shows it, rows and
// cells where they stand, the first sheet found through the relationships, and every hostile or
// broken package refused with a reason, never a crash. Also the escapes of a workbook's text.
#include "workbook_list.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "spreadsheet_text.h"
#include "world_list_parser.h"

namespace mindwell::lists {
namespace {

// Default-namespace attributes pasted into each part's root element: the SpreadsheetML main
// namespace for the workbook, sheet and string parts, and the package relationships namespace for
// the .rels parts.
constexpr std::string_view kMain =
    R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
constexpr std::string_view kRelationships =
    R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships")";

// The type argument is appended to the officeDocument relationships base, so "worksheet" or
// "sharedStrings" yields the full relationship type URI.
std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
           std::string(type) + "\" Target=\"" + std::string(target) + "\"/>";
}

// A package whose first sheet is `sheetData` (the rows) and whose shared strings are `strings`
// (the <si> items); its workbook lists a second sheet first in its folder but last in its order,
// so that only the relationships find the first.
PackageParts Package(const std::string& sheetData, const std::string& strings = "") {
    // The parts form a chain: the root .rels leads to xl/workbook.xml, and its first sheet names
    // rId9. The workbook's .rels maps rId9 to a target that starts with / and holds a .. step,
    // which becomes xl/worksheets/sheet2.xml only once the path is normalised.
    PackageParts parts;
    parts["_rels/.rels"] = "<Relationships " + std::string(kRelationships) + ">" +
                           Relationship("rId1", "officeDocument", "xl/workbook.xml") +
                           "</Relationships>";
    // sheetId 7 on the first sheet and 1 on the second means that picking the lowest sheetId would
    // also land on the wrong sheet; only the position in <sheets>, followed through r:id, leads to
    // sheet2.
    parts["xl/workbook.xml"] =
        "<?xml version=\"1.0\"?><workbook " + std::string(kMain) +
        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Worlds\" sheetId=\"7\" r:id=\"rId9\"/>"
        "<sheet name=\"Notes\" sheetId=\"1\" r:id=\"rId2\"/></sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] =
        "<Relationships " + std::string(kRelationships) + ">" +
        Relationship("rId2", "worksheet", "worksheets/sheet1.xml") +
        Relationship("rId9", "worksheet", "/xl/worksheets/../worksheets/sheet2.xml") +
        Relationship("rId3", "sharedStrings", "sharedStrings.xml") + "</Relationships>";
    // This sheet's only text is a guard: a reader that opened it would list "Not this sheet", and
    // none of the list texts expected here would match.
    parts["xl/worksheets/sheet1.xml"] = "<worksheet " + std::string(kMain) +
                                        "><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>"
                                        "Not this sheet</t></is></c></row></sheetData></worksheet>";
    parts["xl/worksheets/sheet2.xml"] = "<worksheet " + std::string(kMain) + "><sheetData>" +
                                        sheetData + "</sheetData></worksheet>";
    // The shared strings part is always present, and it is empty unless strings are given; t="s"
    // cells index its <si> items from 0.
    parts["xl/sharedStrings.xml"] = "<sst " + std::string(kMain) + ">" + strings + "</sst>";
    return parts;
}

// The text is pasted without escaping, so callers can put entity and character references, or
// broken markup, straight into the cell.
std::string Inline(std::string_view reference, std::string_view text) {
    return "<c r=\"" + std::string(reference) + "\" t=\"inlineStr\"><is><t>" + std::string(text) +
           "</t></is></c>";
}

TEST(WorkbookListTest, WritesEachCellAsASpreadsheetShowsIt) {
    struct Case {
        const char* what;
        std::string sheetData;
        std::string list;
    };
    // Index 1 joins its runs into "Orsol Deep", keeping the preserved text and dropping the
    // phonetic <rPh> reading. Index 2 holds spreadsheet escapes, where _x005F_ stands for the
    // underscore itself, so the _x0041_ after it is left as written.
    const std::string strings =
        "<si><t>Kestrel Landing</t></si>"
        // Rich text in runs, with a phonetic reading that is not part of the text.
        "<si><r><rPr><b/></rPr><t>Orsol </t></r><r><t xml:space=\"preserve\">Deep</t></r>"
        "<rPh sb=\"0\" eb=\"1\"><t>ORU</t></rPh></si>"
        "<si><t>Esc_x001B_[2J and _x005F_x0041_</t></si>";
    // Worked outcomes: 1.0E2 shows as 100, 0101.00 as 101 and -0 as 0, while 1.25E1, 1E15, 5E-1
    // and 12ab stay as written; -7 gains the apostrophe guard, and #DIV/0! is quoted like the text
    // #1. In the unreferenced row, "a" takes A1, the explicit C1 leaves B1 empty, and "d" follows
    // as D1.
    const Case cases[] = {
        {"shared, rich and inline strings",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>" +
             Inline("C1", "B867889-C") + "</row>",
         "Kestrel Landing,Orsol Deep,B867889-C\n"},
        {"numbers in their digits",
         "<row r=\"1\"><c r=\"A1\"><v>101</v></c><c r=\"B1\" t=\"n\"><v>1.5</v></c>"
         "<c r=\"C1\"><v>1.0E2</v></c><c r=\"D1\"><v>1.3679457532755299E+19</v></c>"
         "<c r=\"E1\"><v>-7</v></c><c r=\"F1\"><v>0101.00</v></c><c r=\"G1\"><v>-0</v></c>"
         "<c r=\"H1\"><v>1.25E1</v></c><c r=\"I1\"><v>999999999999999</v></c>"
         "<c r=\"J1\"><v>1E15</v></c><c r=\"K1\"><v>5E-1</v></c><c r=\"L1\"><v>12ab</v></c></row>",
         "101,1.5,100,1.3679457532755299E+19,'-7,101,0,1.25E1,999999999999999,1E15,5E-1,12ab\n"},
        {"booleans, a formula's string and an error",
         "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" t=\"b\"><v>0</v></c>"
         "<c r=\"C1\" t=\"str\"><f>A1&amp;\"x\"</f><v>TRUEx</v></c><c r=\"D1\" t=\"e\">"
         "<v>#DIV/0!</v></c></row>",
         "TRUE,FALSE,TRUEx,\"#DIV/0!\"\n"},
        {"missing rows are blank lines, missing cells empty fields",
         "<row r=\"2\">" + Inline("B2", "Orsol") + Inline("D2", "C5749A0-D") +
             "</row><row r=\"4\"><c r=\"A4\"/>" + Inline("C4", "x") + "</row>",
         "\n,Orsol,,C5749A0-D\n\n,,x\n"},
        {"rows and cells without references follow the one before",
         "<row>" + std::string("<c t=\"inlineStr\"><is><t>a</t></is></c>") + Inline("C1", "c") +
             "<c t=\"inlineStr\"><is><t>d</t></is></c></row><row><c><v>2</v></c></row>",
         "a,,c,d\n2\n"},
        {"escapes, references and CDATA",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c>" + Inline("B1", "&lt;&amp;&#x4E1C;&#65;") +
             "<c r=\"C1\" t=\"inlineStr\"><is><t><![CDATA[<raw & kept>]]></t></is></c></row>",
         "Esc\x1B[2J and _x0041_,<&\xE4\xB8\x9C"
         "A,<raw & kept>\n"},
        {"guarded and quoted as the table format writes a name",
         "<row r=\"1\">" + Inline("A1", "=SUM(1+2)") + Inline("B1", "'quoted") +
             Inline("C1", "#1") + Inline("D1", "Upper&#13;&#10;Mere") + Inline("E1", " a,b ") +
             "</row>",
         "'=SUM(1+2),''quoted,\"#1\",\"Upper\r\nMere\",\" a,b \"\n"},
        {"line ends in the XML itself are line feeds",
         "<row r=\"1\">" + Inline("A1", "Upper\r\nMere\rEnd") + "</row>", "\"Upper\nMere\nEnd\"\n"},
    };
    // If the reader refuses, the ASSERT prints its reason. Every package gets the same three
    // strings, so a case that names no shared string simply ignores them.
    for (const Case& c : cases) {
        const auto list = WorkbookListText(Package(c.sheetData, strings));
        ASSERT_TRUE(std::holds_alternative<std::string>(list))
            << c.what << ": " << std::get<WorkbookError>(list).reason;
        EXPECT_EQ(std::get<std::string>(list), c.list) << c.what;
    }
}

TEST(WorkbookListTest, RefusesWhatIsNoWorkbookWithAReason) {
    struct Case {
        const char* what;
        PackageParts parts;
        std::string reason;
    };
    // noSheet keeps the relationship to sheet2.xml but drops the part itself, so the chain ends at
    // an absent part. doctype declares an entity that the string then uses, and the expected
    // reason is the one given to any malformed part.
    PackageParts noSheet = Package("");
    noSheet.erase("xl/worksheets/sheet2.xml");
    PackageParts doctype = Package("");
    doctype["xl/sharedStrings.xml"] = "<!DOCTYPE sst [<!ENTITY a \"aaaa\">]><sst " +
                                      std::string(kMain) + "><si><t>&a;</t></si></sst>";
    // Errors inside the first sheet are reported with that part's path as found through the
    // relationships.
    const std::string sheetBroken = "its part xl/worksheets/sheet2.xml is not XML a workbook holds";
    // The range cases sit one past a spreadsheet's limits of row 1048576 and column XFD: row
    // 1048577, column XFE, and an unnumbered row that would follow row 1048576. Rows numbered 3
    // and then 2 get the same reason as a row past the end.
    const Case cases[] = {
        {"no parts", {}, "it is a zip file, but holds no workbook"},
        {"the first sheet missing", noSheet, "its first sheet is missing"},
        {"a document type, whose entities are never expanded", doctype,
         "its part xl/sharedStrings.xml is not XML a workbook holds"},
        {"an unclosed tag", Package("<row r=\"1\"><c r=\"A1\""), sheetBroken},
        {"an unknown entity", Package("<row>" + Inline("A1", "&bogus;") + "</row>"), sheetBroken},
        {"a reference to a character XML forbids",
         Package("<row>" + Inline("A1", "&#0;") + "</row>"), sheetBroken},
        {"an unclosed CDATA section", Package("<row><c t=\"inlineStr\"><is><t><![CDATA[x"),
         sheetBroken},
        {"a shared string it does not have",
         Package("<row><c t=\"s\"><v>5</v></c></row>", "<si><t>a</t></si>"),
         "its sheet names a shared string it does not have"},
        {"rows out of order", Package("<row r=\"3\"/><row r=\"2\"/>"),
         "its sheet's row numbers are out of order or out of range"},
        {"a row past a spreadsheet's last", Package("<row r=\"1048577\"/>"),
         "its sheet's row numbers are out of order or out of range"},
        {"a column past a spreadsheet's last", Package("<row><c r=\"XFE1\"><v>1</v></c></row>"),
         "its sheet names a cell out of range"},
        {"a row without a number after the last",
         Package("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row><row/>"),
         "its sheet's row numbers are out of order or out of range"},
    };
    for (const Case& c : cases) {
        const auto list = WorkbookListText(c.parts);
        ASSERT_TRUE(std::holds_alternative<WorkbookError>(list)) << c.what;
        EXPECT_EQ(std::get<WorkbookError>(list).reason, c.reason) << c.what;
    }
}

// A sheet of many wide rows, as a zip bomb unpacks to: refused at the list's byte limit.
TEST(WorkbookListTest, RefusesASheetPastTheListsBytes) {
    // A cell at XFD, column 16384, makes each row 16383 commas and a line feed, 16384 bytes, since
    // missing cells become empty fields. 256 such rows would reach 4194304 exactly; 300 give
    // 4915200.
    std::string rows;
    for (int row = 0; row < 300; ++row) rows += "<row><c r=\"XFD1\"/></row>";
    const auto list = WorkbookListText(Package(rows));
    ASSERT_TRUE(std::holds_alternative<WorkbookError>(list));
    EXPECT_EQ(std::get<WorkbookError>(list).reason,
              "its first sheet holds more than the 4194304 bytes a list may hold");
}

// The list made is read as the table format is: header found, guards taken off, the hex of three
// digits that a spreadsheet made of 0101 given back its zero, messages by row number.
TEST(WorkbookListTest, IsReadAsAListOfTheSameRows) {
    // Sheet row 1 is missing and row 4 is skipped, so the list has blank lines there and the
    // parser's line numbers equal the sheet's row numbers: header on 2, world on 3, bad row on 5.
    // The number 101 comes back as hex 0101, the guarded =SUM(1+2) comes back as the plain name,
    // and row 5 with UWP B12345 is a BadLine.
    const auto list = WorkbookListText(
        Package("<row r=\"2\">" + Inline("A2", "Hex") + Inline("B2", "Name") + Inline("C2", "UWP") +
                "</row><row r=\"3\"><c r=\"A3\"><v>101</v></c>" + Inline("B3", "=SUM(1+2)") +
                Inline("C3", "B867889-C") + "</row><row r=\"5\">" + Inline("A5", "0102") +
                Inline("B5", "Orsol") + Inline("C5", "B12345") + "</row>"));
    ASSERT_TRUE(std::holds_alternative<std::string>(list));
    TextBytes bytes(std::get<std::string>(list));
    WorldListParser parser(bytes);
    const auto world = parser.Next();
    ASSERT_TRUE(world);
    EXPECT_EQ(world->line, 3u);
    const auto& inputs = std::get<WorldInputs>(world->content);
    EXPECT_EQ(inputs.hex, "0101");
    EXPECT_EQ(inputs.name, "=SUM(1+2)");
    const auto bad = parser.Next();
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->line, 5u);
    EXPECT_TRUE(std::holds_alternative<BadLine>(bad->content));
}

// Each case is checked both ways, so escaping is undone exactly. Characters XML cannot hold become
// _xHHHH_, while tab and line feed stay as they are. An existing escape-shaped run gets its
// underscore escaped as _x005F_, and runs that only resemble an escape are left alone.
TEST(SpreadsheetTextTest, EscapesWhatXmlCannotKeepAndReadsItBack) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    // The bidirectional override in the last case passes unchanged, because this escaping covers
    // only what XML cannot hold.
    const Case cases[] = {
        {"Orsol", "Orsol"},
        {"Esc\x1B[2J", "Esc_x001B_[2J"},
        {"Cr\rLf\n\tTab", "Cr_x000D_Lf\n\tTab"},
        {"_x0041_", "_x005F_x0041_"},
        {"_x004_ and _xZZZZ_ and x_", "_x004_ and _xZZZZ_ and x_"},
        // An escape's start before a character escaped itself.
        {"_x001B\x0C", "_x005F_x001B_x000C_"},
        {"Nul\x01\x1F", "Nul_x0001__x001F_"},
        {"\xEF\xBF\xBE\xEF\xBF\xBF", "_xFFFE__xFFFF_"},
        {"Mirror\xE2\x80\xAEtxt \xE6\x9D\xB1", "Mirror\xE2\x80\xAEtxt \xE6\x9D\xB1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpreadsheetEscaped(c.text), c.escaped);
        EXPECT_EQ(SpreadsheetUnescaped(c.escaped), c.text);
    }
    // A surrogate's escape names no character: kept as written.
    EXPECT_EQ(SpreadsheetUnescaped("_xD800_"), "_xD800_");
}

}  // namespace
}  // namespace mindwell::lists
