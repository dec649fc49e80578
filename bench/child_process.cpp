// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace mindwell::bench {
namespace {

// Returns pointers into `texts` plus the trailing null that posix_spawn's argv needs; they stay
// valid only while `texts` lives unchanged, and data() yields char* only from non-const strings.
std::vector<char*> CStrings(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1, nullptr);
    std::transform(texts.begin(), texts.end(), pointers.begin(),
                   [](std::string& text) { return text.data(); });
    return pointers;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const std::string& stdoutPath, const std::string& stderrPath) {
    // The peak memory comes from /usr/bin/time, not from this process's wait4: a child started
    // from here inherits this process's peak as the start of its own, and /usr/bin/time is small.
    const std::string peakFile = "/tmp/mindwell-bench-peak-" + std::to_string(getpid()) + ".txt";
    // The added variables are set by /usr/bin/env, for the program alone.
    std::vector<std::string> arguments{"/usr/bin/time", "-f", "%M", "-o", peakFile, "/usr/bin/env"};
    // /usr/bin/env takes NAME=VALUE words until the first without '=', so the variables go before
    // the program: {"A=1"} and {"cli","--seed","1"} give /usr/bin/env A=1 cli --seed 1.
    arguments.insert(arguments.end(), environment.begin(), environment.end());
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    std::vector<char*> argvPointers = CStrings(arguments);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Without a path, standard error is inherited from this process.
    if (!stderrPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }

    ChildRun run;
    pid_t pid = 0;
    // Taken before posix_spawn, so the wall time includes starting /usr/bin/time.
    run.started = std::chrono::steady_clock::now();
    const int error =
        posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), environ);
    // Destroyed before the throw, so the actions are released on both paths.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start /usr/bin/time for " + argv[0]);

    int status = 0;
    rusage usage{};
    // The usage wait4 fills covers /usr/bin/time and the children it waited for, so cpu includes
    // time's own share.
    wait4(pid, &status, 0, &usage);
    run.wall = std::chrono::steady_clock::now() - run.started;
    // Summed microseconds may pass a second (700,000 plus 600,000); chrono adds them without a
    // separate carry.
    run.cpu = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    // If the file is missing or unreadable, peakKilobytes stays 0.
    std::ifstream(peakFile) >> run.peakKilobytes;
    std::remove(peakFile.c_str());
    // A child killed by a signal leaves exitStatus at -1.
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

double Median(std::vector<double> values) {
    // Sorting a copy leaves the caller's values alone; {3,1,2,4} sorts to 1,2,3,4, middle 2,
    // giving (2+3)/2 = 2.5.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace mindwell::bench
