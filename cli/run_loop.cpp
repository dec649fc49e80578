// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_loop.h"

#include <optional>
#include <string_view>

#include "messages.h"
#include "runs_writer.h"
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
void WriteLineMessage(std::ostream& err, const ListInput& list, std::uint64_t number,
                      std::string_view reason) {
    std::string message = list.name;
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

}  // namespace

int RunWorlds(const Options& options, std::uint64_t firstSeed, const ListInput* listInput,
              std::ostream& out, std::ostream& err) {
    StreamOutput output(out);
    const runs::AgainPlan again(firstSeed, options.again);
    runs::RunsWriter writer(WriterFor(options), options.count, firstSeed, output, again);
    int status = 0;
    if (const auto* inputs = std::get_if<WorldInputs>(&options.worlds)) {
        writer.WriteRuns(*inputs);
    } else if (listInput != nullptr) {
        lists::StreamBytes bytes(listInput->lines);
        lists::WorldListParser parser(bytes);
        while (out) {
            const std::optional<lists::ListEntry> entry = parser.Next();
            if (!entry) break;
            if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
                writer.WriteRuns(*world);
            } else {
                WriteLineMessage(err, *listInput, entry->line,
                                 std::get<lists::BadLine>(entry->content).reason);
                status = 1;
            }
        }
        // Empty, only a header, or only comments: said, rather than an output with no report
        // and no word. A list whose lines were all told as bad has said enough.
        if (writer.Worlds() == 0 && status == 0 && out) {
            WriteMessage(err, std::string(kProgramName) + ": no worlds in " + listInput->name);
            status = 1;
        }
        if (writer.Worlds() < again.LastPlace() && out) {
            WriteMessage(err, std::string(kProgramName) + ": --again names world " +
                                  std::to_string(again.LastPlace()) + ", but " + listInput->name +
                                  " holds " + std::to_string(writer.Worlds()));
            status = 1;
        }
    }
    // A workbook is written whole at the end, through temporary files that may fail on their own.
    if (!writer.Finish() && out) {
        WriteMessage(err, std::string(kProgramName) + ": cannot write the output");
        status = 1;
    }
    return cli::FinishOutput(out, err, status);
}

}  // namespace mindwell::cli
