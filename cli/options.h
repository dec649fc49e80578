// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of mindwell-cli: which worlds, which seed, how many runs, which format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "formats.h"
#include "world_inputs.h"

namespace mindwell::cli {

using lists::WorldInputs;
using runs::Format;

// The path of the world list to read; "-" is standard input.
struct ListPath {
    std::string path;
    friend bool operator==(const ListPath&, const ListPath&) = default;
};

// --format xlsx: a workbook, which the command line writes itself (workbook_writer.h) rather
// than through runs/, since its library is no part of the page's build.
struct WorkbookFormat {
    friend bool operator==(const WorkbookFormat&, const WorkbookFormat&) = default;
};
using OutputFormat = std::variant<Format, WorkbookFormat>;

struct Options {
    std::variant<WorldInputs, ListPath> worlds;
    std::optional<std::uint64_t> seed;  // none: drawn from the clock
    std::uint64_t count = 1;            // runs per world
    OutputFormat format = Format::Text;
    std::vector<std::uint64_t> again;  // places of a list's worlds rolled again, in order
    friend bool operator==(const Options&, const Options&) = default;
};

// --help was asked for: the text to print.
struct Help {
    std::string text;
};
// --version was asked for: the text to print.
struct Version {
    std::string text;
};
// A bad option or value: one line naming the option, the value and what is accepted.
struct UsageError {
    std::string message;
};

std::variant<Options, Help, Version, UsageError> ParseOptions(int argc, const char* const* argv);

// Every report gets a header unless there is a single report from a seed the user gave.
bool ShowsHeaderLines(const Options& options);

}  // namespace mindwell::cli
