// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The output of an invocation: every run of each world it is given, in one format, each from
// the next seed, written as soon as the world is known.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "again_plan.h"
#include "report_seeds.h"
#include "world_line.h"
#include "world_runner.h"

namespace mindwell::runs {

// Text: each report after its header line. Json: JSON Lines. Csv: a table for spreadsheets.
// Overview: one aligned line a run, to read beside a map.
enum class Format { Text, Json, Csv, Overview };

// Where the runs' text goes, piece by piece and in order: a stream for mindwell-cli, a string
// for the page.
class RunsOutput {
public:
    RunsOutput() = default;
    RunsOutput(const RunsOutput&) = delete;
    RunsOutput& operator=(const RunsOutput&) = delete;
    virtual ~RunsOutput() = default;

    // False once the text can no longer be written, which stops the runs.
    virtual bool Write(std::string_view text) = 0;
};

// One format's writing: what stands before the first run, such as a table's header, and each run.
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

// `headers`: whether each text report comes after its header line.
std::unique_ptr<FormatWriter> WriterFor(Format format, bool headers);

// Writes what stands before the first run (a table's header) as it is made, so that the output
// of a list without worlds is a table all the same.
class RunsWriter {
public:
    // `again`: the worlds rolled again, each written with its latest run (with one run a world).
    RunsWriter(Format format, std::uint64_t count, bool headers, std::uint64_t firstSeed,
               RunsOutput& out, AgainPlan again = {})
        : RunsWriter(WriterFor(format, headers), count, firstSeed, out, std::move(again)) {}
    // The runs in a format written by a writer of the caller's.
    RunsWriter(std::unique_ptr<FormatWriter> writer, std::uint64_t count, std::uint64_t firstSeed,
               RunsOutput& out, AgainPlan again = {})
        : writer_(std::move(writer)),
          count_(count),
          again_(std::move(again)),
          seeds_(firstSeed),
          out_(out),
          failed_(!writer_->Start(firstSeed, out)) {}

    // Stops early once the output fails.
    void WriteRuns(const WorldInputs& inputs);

    // Writes what stands after the last run, once every world has been given; false when the
    // output failed, now or before.
    bool Finish();

    // How many worlds were given.
    std::uint64_t Worlds() const { return place_; }

private:
    std::unique_ptr<FormatWriter> writer_;
    std::uint64_t count_;
    AgainPlan again_;
    std::uint64_t place_ = 0;
    ReportSeeds seeds_;
    RunsOutput& out_;
    WorldRunner runner_;
    bool failed_;
};

}  // namespace mindwell::runs
