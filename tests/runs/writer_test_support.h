// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the writers' tests share: the runs' text gathered as the page gathers it, and the rolls
// of a world with no institution.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runs_output.h"
#include "scripted_random_source.h"

namespace mindwell::runs {

class Gathered final : public RunsOutput {
public:
    bool Write(std::string_view text) override {
        text_.append(text);
        return true;
    }
    std::string text_;
};

// Law A+ with every presence roll failing: a world with no institution.
inline const std::vector<Roll> kNoInstitution{{12, 2}, {12, 11}, {12, 11}, {12, 11}, {12, 11}};

}  // namespace mindwell::runs
