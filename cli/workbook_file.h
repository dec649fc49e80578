// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A workbook given to --worlds: its zip unpacked with minizip, the parts a list is read from kept
// (within lists::kMaxWorkbookPartBytes all together, so that a zip bomb is refused rather than
// unpacked), and its first sheet made a list (lists/workbook_list.h).
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <variant>

#include "workbook_list.h"

namespace mindwell::cli {

// Whether the stream, not yet read, starts as a zip file does; it is left as it was.
bool StartsAsZip(std::istream& in);

// The parts of the zip `bytes` that a list is read from.
std::variant<lists::PackageParts, lists::WorkbookError> UnpackWorkbook(std::string_view bytes);

// The workbook in `in` (its whole file) as a list's text.
std::variant<std::string, lists::WorkbookError> WorkbookListFrom(std::istream& in);

}  // namespace mindwell::cli
