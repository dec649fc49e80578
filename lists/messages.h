// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What mindwell-cli says on standard error, and the end of its output: text from outside shown
// safely, and output that could not be written turned into the exit status.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace mindwell::lists {

// Text from outside, such as a file name, a world line or an option's value, as a terminal can
// show it without being told to do anything: well-formed UTF-8 as it is, but control characters
// (C0, DEL and C1), the line and paragraph separators and the bidirectional controls as \uXXXX,
// and every byte outside well-formed UTF-8 as \xXX.
std::string ShownSafely(std::string_view text);

// One message line on `err`, every byte of it shown safely.
void WriteMessage(std::ostream& err, std::string_view message);

// Flushes `out`: gives `status` when everything was written, otherwise says so on `err` and
// gives 1.
int FinishOutput(std::ostream& out, std::ostream& err, int status);

}  // namespace mindwell::lists
