// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A spreadsheet takes a cell that starts with "=", "+", "-", "@", a tab or a carriage return for
// a formula, and a formula in a shared file can fetch or run what it names. A table's text that
// would start so is written after an apostrophe, which spreadsheets show as text; so is text that
// starts with an apostrophe itself, so that the guard is never ambiguous: a reader takes the first
// apostrophe away exactly where it stands before one of those characters or another apostrophe,
// and every text reads back as it was.
#pragma once

#include <string>
#include <string_view>

namespace mindwell::lists {

// The text as a table's cell holds it: after an apostrophe where it needs one.
std::string FormulaGuarded(std::string_view text);

// A table's cell without the apostrophe FormulaGuarded puts before it, where it has one.
std::string_view WithoutFormulaGuard(std::string_view cell);

}  // namespace mindwell::lists
