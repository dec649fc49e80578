// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built mindwell-cli as a user would, with given standard input, and keeps what it
// wrote to standard output and standard error and the status it ended with.
#pragma once

#include <string>
#include <vector>

namespace mindwell::cli::testing {

struct CliResult {
    int status = -1;  // the exit status, or 128 plus the signal that ended it
    std::string out;
    std::string err;
    long peakKib = 0;  // the child's peak resident memory
};

// Without `stdoutPath` standard output is captured; with it, it goes to that file instead.
CliResult RunCli(const std::vector<std::string>& args, const std::string& input = "",
                 const char* stdoutPath = nullptr);

// A file under a fresh folder that is removed at the end of the test program.
std::string TemporaryFile(const std::string& name, const std::string& contents);

}  // namespace mindwell::cli::testing
