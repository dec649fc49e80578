// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One format's writing, which each format's writer implements: what stands before the first run,
// such as a table's header, each run, and what stands after the last, such as all of a workbook.
#pragma once

#include <cstdint>

#include "runs_output.h"
#include "world_runner.h"

namespace mindwell::runs {

class FormatWriter {
public:
    FormatWriter() = default;
    FormatWriter(const FormatWriter&) = delete;
    FormatWriter& operator=(const FormatWriter&) = delete;
    virtual ~FormatWriter() = default;

    // False once the output fails.
    virtual bool Start(std::uint64_t firstSeed, RunsOutput& out) = 0;
    virtual bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
                       RunsOutput& out) = 0;
    // What stands after the last run: all of a file that is written whole, such as a workbook.
    virtual bool Finish(RunsOutput& /*out*/) { return true; }
};

}  // namespace mindwell::runs
