// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What mindwell-cli says on standard error, in its own voice, and the end of its output: output
// that could not be written turned into the exit status.
#pragma once

#include <ostream>
#include <string_view>

namespace mindwell::cli {

// The name every message of the command line's starts with.
inline constexpr std::string_view kProgramName = "mindwell-cli";

// One message line on `err`, every byte of it shown safely.
void WriteMessage(std::ostream& err, std::string_view message);

// Flushes `out`: gives `status` when everything was written, otherwise says so on `err` and
// gives 1.
int FinishOutput(std::ostream& out, std::ostream& err, int status);

}  // namespace mindwell::cli
