// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The output of an invocation: every run of each world it is given, in one format, each from
// the next seed, written as soon as the world is known.
#pragma once

#include <cstdint>
#include <ostream>

#include "json_output.h"
#include "report_seeds.h"
#include "world_line.h"
#include "world_runner.h"

namespace mindwell::lists {

enum class Format { Text, Json };

class RunsWriter {
public:
    // `headers`: whether each text report comes after its header line.
    RunsWriter(Format format, std::uint64_t count, bool headers, std::uint64_t firstSeed,
               std::ostream& out)
        : format_(format), count_(count), headers_(headers), seeds_(firstSeed), out_(out) {}

    // Stops early once the output fails.
    void WriteRuns(const WorldInputs& inputs);

private:
    Format format_;
    std::uint64_t count_;
    bool headers_;
    ReportSeeds seeds_;
    std::ostream& out_;
    WorldRunner runner_;
    JsonLineWriter json_;
};

}  // namespace mindwell::lists
