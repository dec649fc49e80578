// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook_list.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "csv_field.h"
#include "formula_guard.h"
#include "spreadsheet_text.h"
#include "xml_scanner.h"

namespace mindwell::lists {
namespace {

// A spreadsheet's last row and column (XFD).
constexpr std::uint64_t kMaxRow = 1'048'576;
// ColumnOf rejects a column past this count, and StartCell rejects a column index from 0 at or
// past it, so XFD passes and XFE does not.
constexpr std::size_t kMaxColumns = 16'384;

// One <Relationship> of a .rels part, its target already turned into a part name by PartName.
struct Relationship {
    std::string id;
    std::string type;
    std::string target;  // a part's name
};

// A relationship's target as a part's name, from the folder of the part it belongs to: "/" from
// the package's root, ".." a folder up.
std::string PartName(std::string_view folder, std::string_view target) {
    // `folder` ends with "/", so "xl/" and "worksheets/sheet1.xml" join into
    // "xl/worksheets/sheet1.xml"; a target from the root drops the folder.
    std::string path = target.starts_with('/') ? std::string() : std::string(folder);
    std::vector<std::string> segments;
    std::string joined = path + std::string(target);
    std::size_t at = 0;
    // `<=` reads the segment after the last slash too, with `slash` falling to the end where no
    // slash is left; empty and "." segments, as from a leading or doubled "/", are dropped.
    while (at <= joined.size()) {
        const std::size_t slash = std::min(joined.find('/', at), joined.size());
        const std::string segment = joined.substr(at, slash - at);
        // "xl/worksheets/" with "../sharedStrings.xml" gathers xl and worksheets, then pops
        // worksheets, giving "xl/sharedStrings.xml"; a ".." above the root is ignored.
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        at = slash + 1;
    }
    std::string name;
    for (const std::string& segment : segments)
        name.append(name.empty() ? "" : "/").append(segment);
    return name;
}

std::string_view FolderOf(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    // The folder keeps its trailing "/", and is empty for a part at the root and for "", the
    // package itself.
    return slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
}

const std::string* Part(const PackageParts& parts, std::string_view name) {
    const auto found = parts.find(name);
    // Points into `parts`, so it is valid only while that map is unchanged.
    return found == parts.end() ? nullptr : &found->second;
}

WorkbookError Broken(std::string_view part) {
    return WorkbookError{"its part " + std::string(part) + " is not XML a workbook holds"};
}

// The relationships of `part` ("" for the package's own), none where it has no such part.
std::variant<std::vector<Relationship>, WorkbookError> RelationshipsOf(const PackageParts& parts,
                                                                       std::string_view part) {
    const std::string_view folder = FolderOf(part);
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; "" gives "_rels/.rels".
    const std::string relsName =
        std::string(folder) + "_rels/" + std::string(part.substr(folder.size())) + ".rels";
    std::vector<Relationship> found;
    const std::string* xml = Part(parts, relsName);
    // A part without a relationships part is no error: the empty list lets the caller fall back,
    // as WorkbookListText does to "xl/workbook.xml".
    if (xml == nullptr) return found;
    XmlScanner scanner(*xml);
    while (true) {
        const XmlScanner::Token token = scanner.Next();
        if (token == XmlScanner::Token::Done) return found;
        if (token == XmlScanner::Token::Broken) return Broken(relsName);
        // Relationship elements count wherever they stand; every other token is passed over.
        if (token != XmlScanner::Token::Start || scanner.Name() != "Relationship") continue;
        const auto id = scanner.Attribute("Id");
        const auto type = scanner.Attribute("Type");
        const auto target = scanner.Attribute("Target");
        // A single Relationship without its Id, Type or Target makes the whole part unreadable.
        if (!id || !type || !target) return Broken(relsName);
        // Targets are resolved from the folder of the part they belong to, not from its "_rels"
        // folder.
        found.push_back({std::string(*id), std::string(*type), PartName(folder, *target)});
    }
}

const Relationship* Find(const std::vector<Relationship>& relationships,
                         const std::function<bool(const Relationship&)>& wanted) {
    const auto found = std::find_if(relationships.begin(), relationships.end(), wanted);
    return found == relationships.end() ? nullptr : &*found;
}

const Relationship* OfType(const std::vector<Relationship>& relationships, std::string_view type) {
    // Matched on the type's ending, whatever comes before it; the first match wins.
    return Find(relationships, [type](const Relationship& r) { return r.type.ends_with(type); });
}

// The id of the workbook's first sheet, by its relationship.
std::variant<std::string, WorkbookError> FirstSheetId(std::string_view workbookName,
                                                      const std::string& xml) {
    XmlScanner scanner(xml);
    while (true) {
        const XmlScanner::Token token = scanner.Next();
        if (token == XmlScanner::Token::Done) return WorkbookError{"its workbook holds no sheet"};
        if (token == XmlScanner::Token::Broken) return Broken(workbookName);
        // Only the first <sheet> in the workbook's order is read; WorkbookListText looks up its
        // "id" among the workbook's relationships.
        if (token != XmlScanner::Token::Start || scanner.Name() != "sheet") continue;
        const auto id = scanner.Attribute("id");
        if (!id) return Broken(workbookName);
        return std::string(*id);
    }
}

// Gathers a string item's text: its <t> elements, in its runs too, but not those of its
// phonetic reading (<rPh>), which a spreadsheet shows above the text, not in it.
class StringText {
public:
    // Takes a token inside the item; the scanner's name and text are the token's.
    void Take(XmlScanner::Token token, const XmlScanner& scanner) {
        // `phonetic_` counts nested <rPh> so that their text stays out until every one has closed,
        // and `inText_` keeps only text between a <t> and its end, not the blanks between
        // elements.
        if (token == XmlScanner::Token::Start) {
            if (scanner.Name() == "rPh") ++phonetic_;
            if (scanner.Name() == "t") inText_ = true;
        } else if (token == XmlScanner::Token::End) {
            // The guard keeps an end tag without its start from taking the count below zero.
            if (scanner.Name() == "rPh" && phonetic_ > 0) --phonetic_;
            if (scanner.Name() == "t") inText_ = false;
        } else if (token == XmlScanner::Token::Text && inText_ && phonetic_ == 0) {
            text_.append(scanner.Text());
        }
    }
    // Resets the gathering so that the same object serves the next item; escapes are undone once,
    // over the joined text of all the item's <t> elements.
    std::string Taken() {
        inText_ = false;
        phonetic_ = 0;
        std::string text = SpreadsheetUnescaped(text_);
        text_.clear();
        return text;
    }

private:
    std::string text_;
    bool inText_ = false;
    int phonetic_ = 0;
};

std::variant<std::vector<std::string>, WorkbookError> SharedStrings(std::string_view name,
                                                                    const std::string& xml) {
    std::vector<std::string> strings;
    XmlScanner scanner(xml);
    StringText item;
    bool inItem = false;
    while (true) {
        const XmlScanner::Token token = scanner.Next();
        if (token == XmlScanner::Token::Done) return strings;
        if (token == XmlScanner::Token::Broken) return Broken(name);
        // Each <si> adds exactly one string, an empty one too, so a cell's index names the item at
        // that position; tokens outside items are ignored.
        if (token == XmlScanner::Token::Start && scanner.Name() == "si") {
            inItem = true;
        } else if (token == XmlScanner::Token::End && scanner.Name() == "si") {
            strings.push_back(item.Taken());
            inItem = false;
        } else if (inItem) {
            item.Take(token, scanner);
        }
    }
}

// A number as a spreadsheet's General format shows it: a whole number of up to 15 digits in its
// digits (101, not 101.0 or 1.01E2), any other as written. Read digit by digit, so that no locale
// and no rounding has a say.
std::string NumberText(const std::string& value) {
    constexpr std::size_t kMaxDigits = 15;
    std::string_view rest = value;
    // The sign is set aside and put back only on a nonzero result, so "-0" shows as "0".
    const bool negative = rest.starts_with('-');
    if (negative) rest.remove_prefix(1);
    std::string digits;
    std::size_t point = std::string_view::npos;
    // Digits and at most one point are gathered; `point` is how many digits stand before it.
    while (!rest.empty() && ((rest.front() >= '0' && rest.front() <= '9') ||
                             (rest.front() == '.' && point == std::string_view::npos))) {
        if (rest.front() == '.') {
            point = digits.size();
        } else {
            digits += rest.front();
        }
        rest.remove_prefix(1);
    }
    // No digit at all, as in "" or "abc", leaves the text as written.
    if (digits.empty()) return value;
    if (point == std::string_view::npos) point = digits.size();
    int exponent = 0;
    if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e')) {
        // Skips the "E" and a "+"; a "-" is left for from_chars, which reads a negative exponent.
        rest.remove_prefix(rest.size() > 1 && rest[1] == '+' ? 2 : 1);
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
        if (error != std::errc() || end != rest.data() + rest.size()) return value;
        rest = {};
    }
    // Text after the number or its exponent, or an exponent outside these bounds, leaves the value
    // as written.
    if (!rest.empty() || exponent > static_cast<int>(kMaxDigits) ||
        exponent < -static_cast<int>(digits.size())) {
        return value;
    }
    // `whole` is how many digits stand before the point once the exponent moves it: "1.01E2" has
    // digits "101", point 1 and exponent 2, so whole 3 and "101"; "1.5" has a nonzero digit after
    // its whole part and stays "1.5".
    const auto whole = static_cast<std::ptrdiff_t>(point) + exponent;
    if (whole < 0) return value;
    const auto wholeDigits = static_cast<std::size_t>(whole);
    if (wholeDigits < digits.size() &&
        digits.find_first_not_of('0', wholeDigits) != std::string::npos) {
        return value;
    }
    // Pads with zeros where the point moves past the digits ("1E2": "1" to "100") or cuts a
    // fraction of zeros ("12.0": "120" to "12").
    digits.resize(wholeDigits, '0');
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    digits.erase(0, first);
    // A 16-digit whole number such as 1234567890123456 stays as written.
    if (digits.size() > kMaxDigits) return value;
    if (digits.empty()) return "0";
    return negative ? "-" + digits : digits;
}

// The column of a cell reference ("AB12"), from 0; nothing where it is not one.
std::optional<std::size_t> ColumnOf(std::string_view reference) {
    // Letters count in bijective base 26, A=1 to Z=26: "AB" is 1*26+2 = 28, column 27 from 0, and
    // "XFD" is 16,384. Reading stops at the first byte that is not a capital letter, so the row's
    // digits are ignored, and a lowercase reference gives nothing.
    std::size_t column = 0;
    std::size_t letters = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z') break;
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
        // More than three letters is past any column, and stops the sum before it grows large.
        if (++letters > 3) return std::nullopt;
    }
    if (letters == 0 || column > kMaxColumns) return std::nullopt;
    return column - 1;
}

std::optional<std::uint64_t> RowNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars takes no sign or blanks, and the whole text must be digits; row 0 and rows past
    // the last are rejected.
    if (error != std::errc() || end != text.data() + text.size() || number == 0 ||
        number > kMaxRow) {
        return std::nullopt;
    }
    return number;
}

// The sheet's rows written as a list, within the list's bytes.
class SheetList {
public:
    SheetList(std::string_view name, const std::vector<std::string>& strings)
        : name_(name), strings_(strings) {}

    std::variant<std::string, WorkbookError> Read(const std::string& xml);

private:
    std::optional<WorkbookError> StartRow(const XmlScanner& scanner);
    std::optional<WorkbookError> StartCell(const XmlScanner& scanner);
    std::optional<WorkbookError> EndCell();
    std::optional<WorkbookError> EndRow();
    WorkbookError TooLarge() const;

    // Used only to name the part in errors; it and `strings_` are views, so both must outlive the
    // reader.
    std::string_view name_;
    const std::vector<std::string>& strings_;
    // The list text built so far, rows ended by line ends, kept within kMaxWorkbookListBytes.
    std::string list_;
    // The number of the row last written, 0 before the first.
    std::uint64_t lastRow_ = 0;
    // The open row's cell texts by column from 0, empty where a column has no cell.
    std::vector<std::string> cells_;
    // Where the next cell without an "r" goes: right after the cell before it.
    std::size_t column_ = 0;
    // The cell's "t", or "n" where it has none.
    std::string type_;
    std::string value_;
    // Whether tokens fall inside the cell's <v> or its <is>.
    bool inValue_ = false;
    bool inInline_ = false;
    StringText inline_;
};

std::variant<std::string, WorkbookError> SheetList::Read(const std::string& xml) {
    XmlScanner scanner(xml);
    bool inRow = false;
    bool inCell = false;
    while (true) {
        const XmlScanner::Token token = scanner.Next();
        if (token == XmlScanner::Token::Done) return std::move(list_);
        if (token == XmlScanner::Token::Broken) return Broken(name_);
        const std::string_view element = scanner.Name();
        std::optional<WorkbookError> error;
        // A row starts only outside a row, and a cell only inside a row and outside another cell;
        // tokens in a row but outside its cells are ignored.
        if (token == XmlScanner::Token::Start && element == "row" && !inRow) {
            inRow = true;
            error = StartRow(scanner);
        } else if (token == XmlScanner::Token::End && element == "row" && inRow) {
            inRow = false;
            error = EndRow();
        } else if (token == XmlScanner::Token::Start && element == "c" && inRow && !inCell) {
            inCell = true;
            error = StartCell(scanner);
        } else if (token == XmlScanner::Token::End && element == "c" && inCell) {
            inCell = false;
            error = EndCell();
        } else if (inCell) {
            if (token == XmlScanner::Token::Start || token == XmlScanner::Token::End) {
                if (element == "v") inValue_ = token == XmlScanner::Token::Start;
                if (element == "is") inInline_ = token == XmlScanner::Token::Start;
            }
            if (inInline_) {
                inline_.Take(token, scanner);
            } else if (inValue_ && token == XmlScanner::Token::Text) {
                value_.append(scanner.Text());
            }
        }
        // The first error ends reading, and the list built so far is dropped.
        if (error) return *error;
    }
}

std::optional<WorkbookError> SheetList::StartRow(const XmlScanner& scanner) {
    // A row without "r" follows the last; one with it must come after the last. Skipped rows
    // become empty lines, so after rows 1 and 2 a row 5 adds two line ends first, and each row
    // keeps its line number.
    std::uint64_t number = lastRow_ + 1;
    if (const auto given = scanner.Attribute("r")) {
        const auto parsed = RowNumber(*given);
        if (!parsed || *parsed <= lastRow_) {
            return WorkbookError{"its sheet's row numbers are out of order or out of range"};
        }
        number = *parsed;
    }
    // Catches a row without "r" that comes after row 1,048,576.
    if (number > kMaxRow)
        return WorkbookError{"its sheet's row numbers are out of order or out of range"};
    // `list_` never passes the cap, so the room left never wraps below zero.
    if (number - lastRow_ - 1 > kMaxWorkbookListBytes - list_.size()) return TooLarge();
    list_.append(number - lastRow_ - 1, '\n');
    lastRow_ = number;
    // Each new row's cells start empty, from column 0.
    cells_.clear();
    column_ = 0;
    return std::nullopt;
}

std::optional<WorkbookError> SheetList::StartCell(const XmlScanner& scanner) {
    // The reference's row digits are not checked against the row's number; only its column is
    // taken.
    if (const auto reference = scanner.Attribute("r")) {
        const auto column = ColumnOf(*reference);
        if (!column) return WorkbookError{"its sheet names a cell out of range"};
        column_ = *column;
    }
    // Catches a cell without "r" that comes after one in the last column.
    if (column_ >= kMaxColumns) return WorkbookError{"its sheet names a cell out of range"};
    type_ = std::string(scanner.Attribute("t").value_or("n"));
    value_.clear();
    inValue_ = false;
    inInline_ = false;
    return std::nullopt;
}

std::optional<WorkbookError> SheetList::EndCell() {
    std::string text;
    // "s" names a shared string by index; from_chars into an unsigned type takes no sign, and
    // trailing text or an index past the table is an error.
    if (type_ == "s") {
        std::size_t index = 0;
        const auto [end, error] =
            std::from_chars(value_.data(), value_.data() + value_.size(), index);
        if (error != std::errc() || end != value_.data() + value_.size() ||
            index >= strings_.size()) {
            return WorkbookError{"its sheet names a shared string it does not have"};
        }
        text = strings_[index];
    } else if (type_ == "inlineStr") {
        // Taking the text also resets the inline gathering for the next cell.
        text = inline_.Taken();
    } else if (type_ == "b") {
        // Only "1" is TRUE; any other value, an empty one too, is FALSE.
        text = value_ == "1" ? "TRUE" : "FALSE";
    } else if (type_ == "n") {
        text = NumberText(value_);
    } else {
        // Any other type shows its value text with escapes undone.
        text = SpreadsheetUnescaped(value_);
    }
    // A cell at a later column leaves empty cells before it; one at an earlier column overwrites
    // the text there.
    if (cells_.size() <= column_) cells_.resize(column_ + 1);
    cells_[column_] = std::move(text);
    ++column_;
    return std::nullopt;
}

std::optional<WorkbookError> SheetList::EndRow() {
    std::string line;
    for (const std::string& cell : cells_) {
        // Checked after each cell, so a row that is too wide fails before it is built in full.
        AppendCsvField(line, FormulaGuarded(cell));
        if (line.size() > kMaxWorkbookListBytes) return TooLarge();
    }
    // The last byte of the joined fields is dropped before the line end; a row with no cells is an
    // empty line.
    if (!line.empty()) line.pop_back();
    line += '\n';
    if (line.size() > kMaxWorkbookListBytes - list_.size()) return TooLarge();
    list_.append(line);
    return std::nullopt;
}

WorkbookError SheetList::TooLarge() const {
    return WorkbookError{"its first sheet holds more than the " +
                         std::to_string(kMaxWorkbookListBytes) + " bytes a list may hold"};
}

}  // namespace

// Whether a part's name ends in ".xml" or ".rels", the kinds of part WorkbookListText reads.
bool IsListPart(std::string_view name) {
    return name.ends_with(".xml") || name.ends_with(".rels");
}

std::variant<std::string, WorkbookError> WorkbookListText(const PackageParts& parts) {
    // "" names the package's own relationships, "_rels/.rels".
    auto packageRelationships = RelationshipsOf(parts, "");
    if (auto* error = std::get_if<WorkbookError>(&packageRelationships)) return *error;
    const Relationship* document =
        OfType(std::get<std::vector<Relationship>>(packageRelationships), "/officeDocument");
    // Without an officeDocument relationship, "xl/workbook.xml" is tried.
    const std::string workbookName = document != nullptr ? document->target : "xl/workbook.xml";
    const std::string* workbook = Part(parts, workbookName);
    if (workbook == nullptr) return WorkbookError{"it is a zip file, but holds no workbook"};

    auto relationships = RelationshipsOf(parts, workbookName);
    if (auto* error = std::get_if<WorkbookError>(&relationships)) return *error;
    const auto& workbookRelationships = std::get<std::vector<Relationship>>(relationships);
    auto sheetId = FirstSheetId(workbookName, *workbook);
    if (auto* error = std::get_if<WorkbookError>(&sheetId)) return *error;
    // The first sheet's id picks the relationship, and its target picks the sheet part; either one
    // missing gives the same error.
    const Relationship* sheetRelationship =
        Find(workbookRelationships,
             [&sheetId](const Relationship& r) { return r.id == std::get<std::string>(sheetId); });
    const std::string* sheet =
        sheetRelationship == nullptr ? nullptr : Part(parts, sheetRelationship->target);
    if (sheet == nullptr) return WorkbookError{"its first sheet is missing"};
    // Refers into `workbookRelationships`, which outlives the SheetList that reads it.
    const std::string& sheetName = sheetRelationship->target;

    std::vector<std::string> strings;
    // Without a shared strings relationship or part the table stays empty, and any "s" cell is
    // then an error; an unreadable shared strings part fails even if no cell uses it.
    if (const Relationship* shared = OfType(workbookRelationships, "/sharedStrings")) {
        if (const std::string* xml = Part(parts, shared->target)) {
            auto read = SharedStrings(shared->target, *xml);
            if (auto* error = std::get_if<WorkbookError>(&read)) return *error;
            strings = std::get<std::vector<std::string>>(std::move(read));
        }
    }
    // The temporary SheetList holds views of `sheetName` and `strings`, both alive until Read
    // returns.
    return SheetList(sheetName, strings).Read(*sheet);
}

}  // namespace mindwell::lists
