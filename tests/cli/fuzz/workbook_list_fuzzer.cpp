// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reading of a workbook's first sheet, as its sheet and as its shared
// strings at once, then the list made from it to the list reader; and to a workbook text's
// escapes both ways. Beyond crashes, hangs and bad memory reads, it stops on a list past the
// list's bytes and on any text whose escapes do not read back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "list_bytes.h"
#include "spreadsheet_text.h"
#include "workbook_list.h"
#include "world_list_parser.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

const std::string kRelationships =
    "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"x/sharedStrings\" "
    "Target=\"sharedStrings.xml\"/></Relationships>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Require(mindwell::lists::SpreadsheetUnescaped(mindwell::lists::SpreadsheetEscaped(input)) ==
            input);

    mindwell::lists::PackageParts parts;
    parts["xl/workbook.xml"] = "<workbook><sheets><sheet r:id=\"rId1\"/></sheets></workbook>";
    parts["xl/_rels/workbook.xml.rels"] = kRelationships;
    parts["xl/worksheets/sheet1.xml"] = input;
    parts["xl/sharedStrings.xml"] = input;
    const auto list = mindwell::lists::WorkbookListText(parts);
    if (const auto* text = std::get_if<std::string>(&list)) {
        Require(text->size() <= mindwell::lists::kMaxWorkbookListBytes);
        mindwell::lists::TextBytes bytes(*text);
        mindwell::lists::WorldListParser parser(bytes);
        while (parser.Next()) {
        }
    } else {
        Require(!std::get<mindwell::lists::WorkbookError>(list).reason.empty());
    }
    return 0;
}
