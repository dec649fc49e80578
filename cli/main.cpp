// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli: the generator for one world or a whole list of worlds, from the command line.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include "clock_seed.h"
#include "messages.h"
#include "options.h"
#include "run_loop.h"
#include "workbook_file.h"

namespace {

using mindwell::cli::Options;

// Whether the world list can be read, checked before anything is written, and why not.
struct ListCheck {
    // readable starts true, so an empty ListCheck{} means the list passed.
    bool readable = true;
    std::string reason;
};

ListCheck CheckList(const std::filesystem::path& path, const std::ifstream& file) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // The non-throwing overload reports a failed query through error, whose message becomes the
    // reason shown.
    if (error) return {false, error.message()};
    // Tested before is_open, so a directory gets its own reason.
    if (std::filesystem::is_directory(status)) return {false, "it is a directory"};
    if (!file.is_open()) return {false, "it cannot be opened for reading"};
    return {};
}

// The list's worlds run: a workbook made a list first, any other list read as it comes.
int RunList(const Options& options, std::uint64_t firstSeed, std::istream& in,
            const std::string& name) {
    // A stream that does not start as a zip archive goes to RunWorlds, to be read line by line as
    // it arrives.
    if (!mindwell::cli::StartsAsZip(in)) {
        const mindwell::cli::ListInput input{in, name};
        return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
    }
    // A workbook becomes either the text of a comma-separated list or a WorkbookError, whose
    // reason ends the run with status 1.
    auto list = mindwell::cli::WorkbookListFrom(in);
    if (const auto* error = std::get_if<mindwell::lists::WorkbookError>(&list)) {
        mindwell::cli::WriteMessage(std::cerr,
                                    name + ": cannot be read as a workbook: " + error->reason);
        return 1;
    }
    // The text is then read like any other list, under the same name in messages.
    std::istringstream text(std::get<std::string>(std::move(list)));
    const mindwell::cli::ListInput input{text, name};
    return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
}

int Run(const Options& options) {
    // A workbook's bytes would scramble a terminal; a redirect or a pipe takes them.
    if (std::holds_alternative<mindwell::cli::WorkbookFormat>(options.format) &&
        isatty(STDOUT_FILENO) == 1) {
        mindwell::cli::WriteMessage(
            std::cerr, std::string(mindwell::cli::kProgramName) +
                           ": --format xlsx writes a binary workbook, not for a terminal; "
                           "redirect it to a file, such as > worlds.xlsx");
        return 2;
    }
    // ClockSeed is called even when --seed was given, because value_or's argument is evaluated
    // first; its result then goes unused.
    const std::uint64_t firstSeed = options.seed.value_or(mindwell::ClockSeed());
    const auto* list = std::get_if<mindwell::cli::ListPath>(&options.worlds);
    // A single world from --uwp or --population runs with no list input.
    if (list == nullptr) {
        return mindwell::cli::RunWorlds(options, firstSeed, nullptr, std::cout, std::cerr);
    }
    // "-" reads standard input, which gets no path check and is named "standard input" in
    // messages.
    if (list->path == "-") return RunList(options, firstSeed, std::cin, "standard input");
    // Binary mode hands the reader the bytes as stored, byte-order marks and CR line ends
    // included.
    std::ifstream file(list->path, std::ios::binary);
    // A list that cannot be read is a usage error with exit status 2, before any output.
    if (const ListCheck check = CheckList(list->path, file); !check.readable) {
        mindwell::cli::WriteMessage(std::cerr, std::string(mindwell::cli::kProgramName) +
                                                   ": --worlds: '" + list->path +
                                                   "' is not accepted: " + check.reason);
        return 2;
    }
    return RunList(options, firstSeed, file, list->path);
}

}  // namespace

int main(int argc, char** argv) {
    // Unties the C++ streams from C stdio so that they buffer on their own.
    std::ios::sync_with_stdio(false);
    const auto parsed = mindwell::cli::ParseOptions(argc, argv);
    // Help and version go through FinishOutput, so a failed write still turns into status 1.
    if (const auto* help = std::get_if<mindwell::cli::Help>(&parsed)) {
        std::cout << help->text;
        return mindwell::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    if (const auto* version = std::get_if<mindwell::cli::Version>(&parsed)) {
        std::cout << version->text;
        return mindwell::cli::FinishOutput(std::cout, std::cerr, 0);
    }
    if (const auto* error = std::get_if<mindwell::cli::UsageError>(&parsed)) {
        mindwell::cli::WriteMessage(
            std::cerr, std::string(mindwell::cli::kProgramName) + ": " + error->message);
        return 2;
    }
    // Only Options remains after the three alternatives above.
    return Run(std::get<Options>(parsed));
}
