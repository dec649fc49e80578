// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a record of a comma- or tab-separated file as spreadsheets write them: a field
// that starts with a quote (after any spaces) is quoted, and holds separators, line breaks and
// quotes written twice ("" for ") until its closing quote; text after the closing quote is kept
// as it stands. Other fields are taken as they are, quotes and all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mindwell::lists {

// The fields of `record` into `fields`, whose strings are reused; false when a quoted field is
// still open at the record's end, so that the record goes on on the next line.
bool SplitFields(std::string_view record, char separator, std::vector<std::string>& fields);

// Whether a line that goes on with a quoted field left open by the lines before it leaves one
// open at its end too, as SplitFields would find it for the whole record.
bool KeepsQuoteOpen(std::string_view line, char separator);

// Whether `separator` stands on a header line outside its quoted fields, whichever of a tab or
// a comma separates them: a tab or comma inside a quoted name never decides the layout.
bool SeparatesOutsideQuotes(std::string_view line, char separator);

}  // namespace mindwell::lists
