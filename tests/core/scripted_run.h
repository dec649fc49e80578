// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A generator playing given rolls, recording every roll it asks for and the report it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator.h"
#include "procedure_door.h"
#include "report_text.h"
#include "scripted_random_source.h"

namespace mindwell::testing {

class ScriptedRunTest : public ::testing::Test {
protected:
    ScriptedRunTest() {
        generator.SetRollObserver([this](const RollRecord& draw) {
            drawn.push_back(Roll{draw.n, draw.value});
            purposes.emplace_back(draw.purpose);
        });
    }

    // One whole run and its report. Every roll must be asked for, with its own n, in the order
    // given, and the one reseed must fall after the attitude roll.
    std::string Run(const char* population, const char* law, const std::vector<Roll>& rolls) {
        Play(rolls);
        std::string report = ComposeReportText(generator.Run(population, law));
        EXPECT_EQ(drawn, rolls);
        EXPECT_EQ(source.Remaining(), 0U);
        EXPECT_EQ(source.ReseedsAt(), std::vector<std::size_t>{1});
        return report;
    }

    void Play(const std::vector<Roll>& rolls) {
        drawn.clear();
        purposes.clear();
        source.Play(rolls);
    }

    ScriptedRandomSource source;
    Generator generator{source};
    testing::ProcedureDoor procedures{generator};
    WorldProfile& world = procedures.Fields();
    std::vector<Roll> drawn;
    std::vector<std::string> purposes;
};

}  // namespace mindwell::testing
