// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli: the generator for one world or a whole list of worlds, from the command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "clock_seed.h"
#include "messages.h"
#include "options.h"
#include "run_loop.h"

namespace {

using mindwell::cli::Options;

// Whether the world list can be read, checked before anything is written, and why not.
struct ListCheck {
    bool readable = true;
    std::string reason;
};

ListCheck CheckList(const std::filesystem::path& path, const std::ifstream& file) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return {false, error.message()};
    if (std::filesystem::is_directory(status)) return {false, "it is a directory"};
    if (!file.is_open()) return {false, "it cannot be opened for reading"};
    return {};
}

int Run(const Options& options) {
    const std::uint64_t firstSeed = options.seed.value_or(mindwell::ClockSeed());
    const auto* list = std::get_if<mindwell::cli::ListPath>(&options.worlds);
    if (list == nullptr) {
        return mindwell::cli::RunWorlds(options, firstSeed, nullptr, std::cout, std::cerr);
    }
    if (list->path == "-") {
        const mindwell::cli::ListInput input{std::cin, "standard input"};
        return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
    }
    std::ifstream file(list->path, std::ios::binary);
    if (const ListCheck check = CheckList(list->path, file); !check.readable) {
        mindwell::cli::WriteMessage(std::cerr, std::string(mindwell::cli::kProgramName) +
                                                   ": --worlds: '" + list->path +
                                                   "' is not accepted: " + check.reason);
        return 2;
    }
    const mindwell::cli::ListInput input{file, list->path};
    return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const auto parsed = mindwell::cli::ParseOptions(argc, argv);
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
    return Run(std::get<Options>(parsed));
}
