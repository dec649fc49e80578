// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_field.h"

namespace mindwell::lists {
namespace {

bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
                              text.back() == '\t')) ||
           // At a row's start, a reader of lists would take the row for a comment, or drop the
           // mark as that of a file joined to the one before.
           text.starts_with('#') || text.starts_with("\xEF\xBB\xBF");
}

}  // namespace

void AppendCsvField(std::string& row, std::string_view text) {
    if (!NeedsQuotes(text)) {
        row.append(text).append(1, ',');
        return;
    }
    row += '"';
    for (const char c : text) {
        if (c == '"') row += '"';
        row += c;
    }
    row.append("\",");
}

}  // namespace mindwell::lists
