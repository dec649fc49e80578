// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs written in one format to one output: what stands before the first run (a table's header)
// is written as this is made, so that the output of a list without worlds is a table all the
// same, and nothing more is written once the output has failed.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "format_writer.h"

namespace mindwell::runs {

class FormattedRuns {
public:
    FormattedRuns(std::unique_ptr<FormatWriter> writer, std::uint64_t firstSeed, RunsOutput& out)
        : writer_(std::move(writer)), out_(out), failed_(!writer_->Start(firstSeed, out)) {}

    // False once the output has failed.
    bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run) {
        failed_ = failed_ || !writer_->Write(inputs, label, run, out_);
        return !failed_;
    }

    // Writes what stands after the last run, once every run has been given; false when the
    // output failed, now or before.
    bool Finish() {
        failed_ = failed_ || !writer_->Finish(out_);
        return !failed_;
    }

private:
    std::unique_ptr<FormatWriter> writer_;
    RunsOutput& out_;
    bool failed_;
};

}  // namespace mindwell::runs
