// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the runs' text goes, piece by piece and in order: a stream for mindwell-cli, a string for
// the page.
#pragma once

#include <string_view>

namespace mindwell::runs {

class RunsOutput {
public:
    RunsOutput() = default;
    RunsOutput(const RunsOutput&) = delete;
    RunsOutput& operator=(const RunsOutput&) = delete;
    virtual ~RunsOutput() = default;

    // False once the text can no longer be written, which stops the runs.
    virtual bool Write(std::string_view text) = 0;
};

}  // namespace mindwell::runs
