// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_loop.h"

#include <string>
#include <string_view>

#include "formats.h"
#include "formatted_runs.h"
#include "list_roll.h"
#include "messages.h"
#include "stream_bytes.h"
#include "workbook_writer.h"
#include "world_list_parser.h"

namespace mindwell::cli {
namespace {

class StreamOutput final : public runs::RunsOutput {
public:
    explicit StreamOutput(std::ostream& out) : out_(out) {}
    bool Write(std::string_view text) override {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out_);
    }

private:
    std::ostream& out_;
};

// "NAME:LINE: reason", or "NAME: reason" for the list as a whole (line 0).
void WriteLineMessage(std::ostream& err, std::string_view listName, std::uint64_t number,
                      std::string_view reason) {
    std::string message(listName);
    if (number != 0) message.append(":").append(std::to_string(number));
    message.append(": ").append(reason);
    cli::WriteMessage(err, message);
}

std::unique_ptr<runs::FormatWriter> WriterFor(const Options& options) {
    if (const auto* format = std::get_if<Format>(&options.format)) {
        return runs::WriterFor(*format, ShowsHeaderLines(options));
    }
    return std::make_unique<WorkbookWriter>();
}

// Each run written in the chosen format as it comes, each bad line told on standard error.
class WrittenRuns final : public runs::RollSink {
public:
    WrittenRuns(const Options& options, std::uint64_t firstSeed, std::ostream& out,
                std::ostream& err, std::string_view listName)
        : output_(out),
          runs_(WriterFor(options), firstSeed, output_),
          err_(err),
          listName_(listName) {}

    bool Run(const WorldInputs& inputs, const runs::RunLabel& label,
             const runs::GeneratedRun& run) override {
        return runs_.Write(inputs, label, run);
    }
    bool Bad(std::uint64_t line, const lists::BadLine& bad) override {
        WriteLineMessage(err_, listName_, line, bad.reason);
        badLines_ = true;
        return true;
    }

    bool BadLines() const { return badLines_; }
    // False when the output failed, now or before.
    bool Finish() { return runs_.Finish(); }

private:
    StreamOutput output_;
    runs::FormattedRuns runs_;
    std::ostream& err_;
    std::string_view listName_;
    bool badLines_ = false;
};

}  // namespace

int RunWorlds(const Options& options, std::uint64_t firstSeed, const ListInput* listInput,
              std::ostream& out, std::ostream& err) {
    const runs::RollPlan plan{firstSeed, options.count, runs::AgainPlan(firstSeed, options.again)};
    WrittenRuns written(
        options, firstSeed, out, err,
        listInput != nullptr ? std::string_view(listInput->name) : std::string_view());
    int status = 0;
    if (const auto* inputs = std::get_if<WorldInputs>(&options.worlds)) {
        runs::ListRoller(plan, written).Take(*inputs);
    } else if (listInput != nullptr) {
        lists::StreamBytes bytes(listInput->lines);
        lists::WorldListParser parser(bytes);
        const std::uint64_t worlds = runs::RollList(parser, plan, written);
        if (written.BadLines()) status = 1;
        // Empty, only a header, or only comments: said, rather than an output with no report
        // and no word. A list whose lines were all told as bad has said enough.
        if (worlds == 0 && status == 0 && out) {
            WriteMessage(err, std::string(kProgramName) + ": no worlds in " + listInput->name);
            status = 1;
        }
        if (worlds < plan.again.LastPlace() && out) {
            WriteMessage(err, std::string(kProgramName) + ": --again names world " +
                                  std::to_string(plan.again.LastPlace()) + ", but " +
                                  listInput->name + " holds " + std::to_string(worlds));
            status = 1;
        }
    }
    // A workbook is written whole at the end, through temporary files that may fail on their own.
    if (!written.Finish() && out) {
        WriteMessage(err, std::string(kProgramName) + ": cannot write the output");
        status = 1;
    }
    return cli::FinishOutput(out, err, status);
}

}  // namespace mindwell::cli
