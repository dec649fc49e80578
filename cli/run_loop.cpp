// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_loop.h"

#include <optional>
#include <string_view>

#include "messages.h"
#include "runs_writer.h"
#include "world_list_parser.h"

namespace mindwell::cli {
namespace {

// "NAME:LINE: reason", or "NAME: reason" for the list as a whole (line 0).
void WriteLineMessage(std::ostream& err, const OpenWorldList& list, std::uint64_t number,
                      std::string_view reason) {
    std::string message = list.name;
    if (number != 0) message.append(":").append(std::to_string(number));
    message.append(": ").append(reason);
    lists::WriteMessage(err, message);
}

}  // namespace

int RunWorlds(const Options& options, std::uint64_t firstSeed, const OpenWorldList* worldList,
              std::ostream& out, std::ostream& err) {
    lists::RunsWriter writer(options.format, options.count, ShowsHeaderLines(options), firstSeed,
                             out);
    int status = 0;
    if (const auto* inputs = std::get_if<WorldInputs>(&options.worlds)) {
        writer.WriteRuns(*inputs);
    } else if (worldList != nullptr) {
        lists::WorldListParser parser(worldList->lines);
        while (out) {
            const std::optional<lists::ListEntry> entry = parser.Next();
            if (!entry) break;
            if (const auto* world = std::get_if<WorldInputs>(&entry->content)) {
                writer.WriteRuns(*world);
            } else {
                WriteLineMessage(err, *worldList, entry->line,
                                 std::get<lists::BadLine>(entry->content).reason);
                status = 1;
            }
        }
    }
    return lists::FinishOutput(out, err, status);
}

}  // namespace mindwell::cli
