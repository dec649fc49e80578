// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mindwell-cli: the generator for one world or a whole list of worlds, from the command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "messages.h"
#include "options.h"
#include "report_seeds.h"
#include "run_loop.h"

namespace {

using mindwell::cli::Options;

// Why the world list cannot be read, checked before anything is written; nothing if it can.
std::optional<std::string> UnreadableReason(const std::filesystem::path& path,
                                            const std::ifstream& file) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) return error.message();
    if (std::filesystem::is_directory(status)) return "it is a directory";
    if (!file.is_open()) return "it cannot be opened for reading";
    return std::nullopt;
}

int Run(const Options& options) {
    const std::uint64_t firstSeed = options.seed.value_or(mindwell::lists::ClockSeed());
    const auto* list = std::get_if<mindwell::cli::WorldList>(&options.worlds);
    if (list == nullptr) {
        return mindwell::cli::RunWorlds(options, firstSeed, nullptr, std::cout, std::cerr);
    }
    if (list->path == "-") {
        const mindwell::cli::OpenWorldList input{std::cin, "standard input"};
        return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
    }
    std::ifstream file(list->path, std::ios::binary);
    if (const auto reason = UnreadableReason(list->path, file)) {
        mindwell::lists::WriteMessage(
            std::cerr, "mindwell-cli: --worlds: '" + list->path + "' is not accepted: " + *reason);
        return 2;
    }
    const mindwell::cli::OpenWorldList input{file, list->path};
    return mindwell::cli::RunWorlds(options, firstSeed, &input, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const auto parsed = mindwell::cli::ParseOptions(argc, argv);
    if (const auto* help = std::get_if<mindwell::cli::Help>(&parsed)) {
        std::cout << help->text;
        return mindwell::lists::FinishOutput(std::cout, std::cerr, 0);
    }
    if (const auto* version = std::get_if<mindwell::cli::Version>(&parsed)) {
        std::cout << version->text;
        return mindwell::lists::FinishOutput(std::cout, std::cerr, 0);
    }
    if (const auto* error = std::get_if<mindwell::cli::UsageError>(&parsed)) {
        mindwell::lists::WriteMessage(std::cerr, "mindwell-cli: " + error->message);
        return 2;
    }
    return Run(std::get<Options>(parsed));
}
