// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_guard.h"

namespace mindwell::lists {
namespace {

constexpr char kGuard = '\'';

// Only the first character decides, and empty text never needs the guard; the apostrophe is in the
// set, so guarded text is never ambiguous.
bool NeedsGuard(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r'").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string FormulaGuarded(std::string_view text) {
    if (!NeedsGuard(text)) return std::string(text);
    std::string guarded(1, kGuard);
    guarded.append(text);
    return guarded;
}

std::string_view WithoutFormulaGuard(std::string_view cell) {
    // For example "'=A1" reads back as "=A1", but "'abc" keeps its apostrophe, because "abc" would
    // not have been guarded; a lone "'" is kept as well.
    if (cell.size() >= 2 && cell.front() == kGuard && NeedsGuard(cell.substr(1))) {
        cell.remove_prefix(1);
    }
    return cell;
}

}  // namespace mindwell::lists
