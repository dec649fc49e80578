// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a program and waiting for it, with what the benchmarks read off it: its wall time and
// its peak memory.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace mindwell::bench {

struct ChildRun {
    std::chrono::steady_clock::time_point started;  // just before the program was started
    std::chrono::nanoseconds wall{};                // from start to exit
    std::chrono::nanoseconds cpu{};                 // user and system time, /usr/bin/time's too
    long peakKilobytes = 0;                         // the child's peak resident memory
    int exitStatus = -1;                            // -1 if it did not exit normally
};

// Runs `argv` under /usr/bin/time, with `environment` added to this program's, standard input
// from /dev/null, standard output to `stdoutPath` and standard error to `stderrPath` (this
// program's own when empty), and waits for it.
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const std::string& stdoutPath, const std::string& stderrPath = {});

// The middle value; the mean of the two middle values for an even count.
double Median(std::vector<double> values);

}  // namespace mindwell::bench
