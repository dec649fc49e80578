// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "spreadsheet_text.h"

namespace mindwell::runs {
namespace {

// Every XML part starts with this declaration.
constexpr std::string_view kDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// The SpreadsheetML namespace, used by the worksheet, workbook and styles parts.
constexpr std::string_view kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view kRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The sheet's name appears both in workbook.xml's sheet element and in the filter's defined name,
// so this one constant keeps the two in step.
constexpr std::string_view kSheetName = "Worlds";

// The styles: 1 the header's (bold text), 2 every other cell's (text, number format 49, "@").
constexpr std::string_view kStyles =
    "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz "
    "val=\"11\"/><name val=\"Calibri\"/></font></fonts><fills count=\"2\"><fill><patternFill "
    "patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
    "</cellStyleXfs><cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
    "borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"49\" fontId=\"1\" fillId=\"0\" borderId=\"0\" "
    "xfId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\"/><xf numFmtId=\"49\" fontId=\"0\" "
    "fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs><cellStyles "
    "count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";

// Only &, < and > are replaced; the result is used only as text between tags, where quotes may
// stand as they are.
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out.append("&amp;");
                break;
            case '<':
                out.append("&lt;");
                break;
            case '>':
                out.append("&gt;");
                break;
            default:
                out += c;
        }
    }
}

// One letter counted from 'A', enough for the table's 13 columns: column 12 gives 'M'.
std::string ColumnLetter(std::size_t column) {
    return {static_cast<char>('A' + column)};
}

// "A1:M9" for the header and `rows` rows.
std::string TableRange(std::size_t rows) {
    // With no rows this gives "A1:M1", the header alone.
    return "A1:" + ColumnLetter(kTableColumns - 1) + std::to_string(rows + 1);
}

// style is written as one character, so only single-digit cellXfs indices can be given.
void AppendRow(std::string& sheet, std::size_t number, const TableRow& row, char style) {
    const std::string rowNumber = std::to_string(number);
    sheet.append("<row r=\"").append(rowNumber).append("\">");
    for (std::size_t column = 0; column < kTableColumns; ++column) {
        sheet.append("<c r=\"").append(ColumnLetter(column)).append(rowNumber);
        sheet.append("\" s=\"").append(1, style).append("\"");
        // An empty cell is still written with its style but holds no value.
        if (row[column].empty()) {
            sheet.append("/>");
            continue;
        }
        // Inline strings, so the package needs no shared-strings part; xml:space="preserve" keeps
        // leading and trailing blanks.
        sheet.append(R"( t="inlineStr"><is><t xml:space="preserve">)");
        // The spreadsheet's escaping comes first, then the XML escaping over its result.
        AppendEscaped(sheet, lists::SpreadsheetEscaped(row[column]));
        sheet.append("</t></is></c>");
    }
    sheet.append("</row>");
}

// A column's width as a workbook stores it: that many characters of 7 pixels and the cell's 5
// pixels of padding, in 256ths of a character, as spreadsheets write it.
std::string StoredWidth(double characters) {
    // Worked: 10 characters gives (70 + 5) / 7 * 256 = 2742.857..., floored to 2742, which over
    // 256 is 10.7109375, and %.12g prints it whole.
    const double stored = std::floor((characters * 7 + 5) / 7 * 256) / 256;
    std::array<char, 32> text{};
    // %.12g keeps the digits a 256th needs and drops trailing zeros, and 32 bytes hold any such
    // number.
    const int length = std::snprintf(text.data(), text.size(), "%.12g", stored);
    return {text.data(), static_cast<std::size_t>(length)};
}

std::string Sheet(const std::vector<TableRow>& rows) {
    // Widths are measured over every row first, because the cols element must come before
    // sheetData in the sheet.
    ColumnWidths widths;
    for (const TableRow& row : rows) widths.Widen(row);
    // The same range serves both the dimension and the autoFilter.
    const std::string range = TableRange(rows.size());
    std::string sheet(kDeclaration);
    sheet.append("<worksheet xmlns=\"").append(kMain).append("\" xmlns:r=\"");
    sheet.append(kRelationships).append("\"><dimension ref=\"").append(range).append("\"/>");
    // The header row frozen: it stays in view as the table scrolls.
    sheet.append(
        "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"><pane ySplit=\"1\" "
        "topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/><selection "
        "pane=\"bottomLeft\"/></sheetView></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>"
        "<cols>");
    for (std::size_t column = 0; column < kTableColumns; ++column) {
        // col elements number columns from 1, so column 0 is col 1.
        const std::string number = std::to_string(column + 1);
        sheet.append("<col min=\"").append(number).append("\" max=\"").append(number);
        sheet.append("\" width=\"").append(StoredWidth(widths.SheetWidth(column)));
        sheet.append(R"(" customWidth="1"/>)");
    }
    sheet.append("</cols><sheetData>");
    TableRow header;
    // The header's string_views are copied into a TableRow so that AppendRow can write it like any
    // other row.
    std::copy(kTableHeader.begin(), kTableHeader.end(), header.begin());
    AppendRow(sheet, 1, header, '1');
    // Rows are numbered from 2, the header being row 1, so the last row number matches
    // TableRange's.
    for (std::size_t at = 0; at < rows.size(); ++at) AppendRow(sheet, at + 2, rows[at], '2');
    sheet.append("</sheetData><autoFilter ref=\"").append(range).append("\"/></worksheet>");
    return sheet;
}

// type is appended to the relationships namespace, as in ".../relationships/worksheet".
std::string Relationship(std::string_view id, std::string_view type, std::string_view target) {
    return "<Relationship Id=\"" + std::string(id) + "\" Type=\"" + std::string(kRelationships) +
           "/" + std::string(type) + "\" Target=\"" + std::string(target) + "\"/>";
}

// Wraps Relationship elements in a relationships part, with its declaration.
std::string Relationships(const std::string& relationships) {
    return std::string(kDeclaration) +
           "<Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
           relationships + "</Relationships>";
}

}  // namespace

// The six parts of the package, each with its path and its XML; the sheet is built first and added
// last.
std::vector<PackagePart> WorkbookParts(const std::vector<TableRow>& rows) {
    const std::string sheetXml = Sheet(rows);
    // The common prefix of the three content types overridden below.
    const std::string contentType = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    std::vector<PackagePart> parts;
    parts.push_back(
        {"[Content_Types].xml",
         std::string(kDeclaration) +
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" "
             "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
             contentType +
             "sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" "
             "ContentType=\"" +
             contentType + R"(worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType=")" +
             contentType + "styles+xml\"/></Types>"});
    // The package's root relationship points at the workbook as its officeDocument.
    parts.push_back(
        {"_rels/.rels", Relationships(Relationship("rId1", "officeDocument", "xl/workbook.xml"))});
    // The filter's range named as spreadsheets name it, so that each opens with its filter.
    parts.push_back(
        {"xl/workbook.xml",
         std::string(kDeclaration) + "<workbook xmlns=\"" + std::string(kMain) + "\" xmlns:r=\"" +
             std::string(kRelationships) + "\"><sheets><sheet name=\"" + std::string(kSheetName) +
             "\" sheetId=\"1\" r:id=\"rId1\"/></sheets><definedNames><definedName "
             "name=\"_xlnm._FilterDatabase\" localSheetId=\"0\" hidden=\"1\">" +
             std::string(kSheetName) + "!$A$1:$" + ColumnLetter(kTableColumns - 1) + "$" +
             std::to_string(rows.size() + 1) + "</definedName></definedNames></workbook>"});
    // rId1 here is the id that the workbook's sheet element names with r:id; rId2 links the
    // styles.
    parts.push_back({"xl/_rels/workbook.xml.rels",
                     Relationships(Relationship("rId1", "worksheet", "worksheets/sheet1.xml") +
                                   Relationship("rId2", "styles", "styles.xml"))});
    // kStyles wrapped in a styleSheet element: its cellXfs 1 and 2 are the styles AppendRow names.
    parts.push_back({"xl/styles.xml", std::string(kDeclaration) + "<styleSheet xmlns=\"" +
                                          std::string(kMain) + "\">" + std::string(kStyles) +
                                          "</styleSheet>"});
    parts.push_back({"xl/worksheets/sheet1.xml", sheetXml});
    return parts;
}

}  // namespace mindwell::runs
