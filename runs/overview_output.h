// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The overview: one aligned line a run (hex, name, UWP, population, law, attitude, world view and
// the UID of each institution kind, "-" where the world has none) under a heading with the first
// seed and a header over a ruler, to read beside a map. A name longer than its column pushes the
// rest of its own line on; every other line keeps the columns.
#pragma once

#include <string>

#include "format_writer.h"

namespace mindwell::runs {

class OverviewWriter final : public FormatWriter {
public:
    bool Start(std::uint64_t firstSeed, RunsOutput& out) override;
    bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
               RunsOutput& out) override;

private:
    std::string line_;  // kept from run to run, so that its buffer is reused
};

}  // namespace mindwell::runs
