// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text format: each report exactly as the window shows it, after a header line that names
// the world, the run and the seed whenever the report alone would not say which it is.
#pragma once

#include <ostream>
#include <string>

#include "world_runner.h"

namespace mindwell::lists {

// "# Veyrin, UWP B867889-C (population 8, law 9), run 1 of 3, seed 42", without its line end;
// with a hex, "# Kestrel Landing (0101), UWP C430698-9 ...", or "# hex 0101, UWP ..." where the
// world has no name.
std::string HeaderLine(const WorldInputs& inputs, const RunLabel& label);

void WriteTextReport(std::ostream& out, const WorldInputs& inputs, const RunLabel& label,
                     const GeneratedRun& run, bool withHeader);

}  // namespace mindwell::lists
