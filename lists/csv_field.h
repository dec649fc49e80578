// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A field of a comma-separated row, written so that the list reader and a spreadsheet read it back
// as it was (RFC 4180): quoted, its quotes doubled, where it holds a comma, a quote or a line end,
// has blanks at either end, or starts with a comment mark or a byte-order mark.
#pragma once

#include <string>
#include <string_view>

namespace mindwell::lists {

// Appends the field and the comma after it to `row`.
void AppendCsvField(std::string& row, std::string_view text);

}  // namespace mindwell::lists
