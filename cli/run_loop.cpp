// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_loop.h"

#include <optional>
#include <string_view>

#include "json_output.h"
#include "messages.h"
#include "report_seeds.h"
#include "text_output.h"
#include "world_list_reader.h"
#include "world_runner.h"

namespace mindwell::cli {
namespace {

// Writes every run of each world it is given, in the options' format, each from the next seed.
class RunsWriter {
public:
    RunsWriter(const Options& options, std::uint64_t firstSeed, std::ostream& out)
        : options_(options), seeds_(firstSeed), headers_(ShowsHeaderLines(options)), out_(out) {}

    void WriteRuns(const WorldInputs& inputs) {
        for (std::uint64_t run = 1; run <= options_.count && out_; ++run) {
            const RunLabel label{seeds_.Next(), run, options_.count};
            const GeneratedRun& generated = runner_.Run(inputs, label.seed);
            if (options_.format == Format::Json) {
                json_.Write(out_, inputs, label, generated);
            } else {
                WriteTextReport(out_, inputs, label, generated, headers_);
            }
        }
    }

private:
    const Options& options_;
    ReportSeeds seeds_;
    bool headers_;
    std::ostream& out_;
    WorldRunner runner_;
    JsonLineWriter json_;
};

// "NAME:LINE: reason".
void WriteLineMessage(std::ostream& err, const OpenWorldList& list, std::uint64_t number,
                      std::string_view reason) {
    std::string message = list.name;
    message.append(":").append(std::to_string(number)).append(": ").append(reason);
    WriteMessage(err, message);
}

}  // namespace

int RunWorlds(const Options& options, std::uint64_t firstSeed, const OpenWorldList* worldList,
              std::ostream& out, std::ostream& err) {
    RunsWriter writer(options, firstSeed, out);
    int status = 0;
    if (const auto* inputs = std::get_if<WorldInputs>(&options.worlds)) {
        writer.WriteRuns(*inputs);
    } else if (worldList != nullptr) {
        WorldListReader reader(worldList->lines);
        while (out) {
            const std::optional<WorldListLine> line = reader.Next();
            if (!line) break;
            if (line->tooLong) {
                WriteLineMessage(err, *worldList, line->number,
                                 "the line is too long: more than " +
                                     std::to_string(kMaxWorldLineLength) +
                                     " bytes, where a world line is a name and a UWP");
                status = 1;
                continue;
            }
            const auto parsed = ParseWorldLine(line->text);
            if (const auto* inputs = std::get_if<WorldInputs>(&parsed)) {
                writer.WriteRuns(*inputs);
            } else if (const auto* bad = std::get_if<BadLine>(&parsed)) {
                WriteLineMessage(err, *worldList, line->number, bad->reason);
                status = 1;
            }
        }
    }
    return FinishOutput(out, err, status);
}

}  // namespace mindwell::cli
