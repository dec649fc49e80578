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

// With standard input opened from `stdinPath` (a folder too), or closed when it is null, and
// these NAME=VALUE settings added to the environment.
CliResult RunCliOn(const std::vector<std::string>& args, const char* stdinPath,
                   const std::vector<std::string>& environment = {});

// Started with standard input and standard error as pipes: the test writes into one and reads
// the other while the program runs, and ends it.
class RunningCli {
public:
    explicit RunningCli(const std::vector<std::string>& args);
    RunningCli(const RunningCli&) = delete;
    RunningCli& operator=(const RunningCli&) = delete;
    // Kills the program if it still runs.
    ~RunningCli();

    void Write(const std::string& bytes);
    // Standard error up to and with its first line end; blocks until the program writes it.
    std::string ReadErrorLine();

private:
    int pid_ = -1;
    int input_ = -1;
    int error_ = -1;
};

// A file under a fresh folder that is removed at the end of the test program.
std::string TemporaryFile(const std::string& name, const std::string& contents);

}  // namespace mindwell::cli::testing
