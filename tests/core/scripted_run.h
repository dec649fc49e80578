// A generator playing given dice, recording every die it asks for and the report it shows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator.h"
#include "report_text.h"
#include "scripted_random_source.h"

namespace mindwell::testing {

class ScriptedRunTest : public ::testing::Test {
protected:
    ScriptedRunTest() {
        generator.setDrawObserver([this](const DrawRecord& draw) {
            drawn.push_back(Die{draw.n, draw.value});
            purposes.emplace_back(draw.purpose);
        });
        generator.setDisplayDetails(
            [this](const WorldProfile& world) { shown = ComposeReportText(world); });
    }

    // One run as the window makes it: clear, set the inputs, run. Every die must be asked for,
    // with its own n, in the order given, and the one reseed must fall after the attitude roll.
    std::string Run(const char* population, const char* law, const std::vector<Die>& dice) {
        generator.ClearWorld();
        generator.World.PopulationDigit = population;
        generator.World.LawLevel = law;
        Play(dice);
        generator.UAPCalculations();
        EXPECT_EQ(drawn, dice);
        EXPECT_EQ(source.remaining(), 0U);
        EXPECT_EQ(source.reseedsAt(), std::vector<std::size_t>{1});
        EXPECT_TRUE(shown.has_value());
        return shown.value_or("");
    }

    void Play(const std::vector<Die>& dice) {
        drawn.clear();
        purposes.clear();
        source.play(dice);
    }

    ScriptedRandomSource source;
    Generator generator{source};
    WorldProfile& world = generator.World;
    std::vector<Die> drawn;
    std::vector<std::string> purposes;
    std::optional<std::string> shown;
};

}  // namespace mindwell::testing
