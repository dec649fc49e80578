// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON object of a run, from a run whose every roll is known.
#include "json_output.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "bidi_controls.h"
#include "json_line.h"
#include "scripted_run.h"

namespace mindwell::runs {
namespace {

using JsonOutputTest = mindwell::testing::ScriptedRunTest;

// Law 5 with a middle attitude: targets 7 / 9 / 7 / 6. The educational and government kinds
// are present, so every institute gets IR +0, AM -1, QI +2 and ND +2.
const std::vector<Roll> kTwoInstitutes{
    {12, 5},                                // UAP 5
    {12, 11}, {12, 0}, {12, 5},  {12, 11},  // 13, 2, 7, 13
    {12, 6},  {12, 3}, {12, 11}, {12, 4},  {5, 0},  {5, 3}, {5, 3}, {9, 8},
    {9, 0},   {12, 0}, {12, 11}, {12, 0},  {12, 0}, {5, 4}, {5, 0}, {5, 0},
    {5, 0},   {5, 0},  {5, 0},   {9, 1},   {9, 2},  {9, 3}, {9, 4}, {9, 5},
};

TEST_F(JsonOutputTest, HoldsTheRunInTheDocumentedShape) {
    const std::string report = Run("7", "5", kTwoInstitutes);
    std::vector<RollRecord> rolls;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        rolls.push_back(RollRecord{drawn[i].n, drawn[i].value, purposes[i]});
    }
    const GeneratedRun run{world, rolls, report};
    const WorldInputs named{"Veyrin", "0101", "A777759-C", "7", "5"};

    JsonLinesWriter writer;
    // Ordered, so that the comparisons below hold the members to their documented order.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(
        writer.Line(named, RunLabel{18446744073709551615ULL, 2, 3}, run));

    EXPECT_EQ(json["report"], report);
    ASSERT_EQ(json["rolls"].size(), kTwoInstitutes.size());
    EXPECT_EQ(json["rolls"][0],
              nlohmann::ordered_json::parse(R"({"n":12,"value":5,"for":"attitude"})"));
    EXPECT_EQ(json["rolls"][4]["for"], "presence SecretSociety");
    EXPECT_EQ(json["rolls"][12],
              nlohmann::ordered_json::parse(R"({"n":9,"value":8,"for":"quality TP"})"));
    json.erase("report");
    json.erase("rolls");
    // The seed is a string: above 2^53 a JSON number would not come back the same.
    EXPECT_EQ(json, nlohmann::ordered_json::parse(R"({
        "world": "Veyrin", "hex": "0101", "population": "7", "law": "5", "seed": "18446744073709551615",
        "run": 2, "uap": 5, "uap_digit": "5", "world_view": "Neutral.",
        "institutions": [
          {"kind": "Educational", "uid": "1/7/A/4/2/9/0/0/1/0", "sp": 1,
           "sp_text": "10 to 99 students.", "ir": "7", "ir_text": "Limited Individual Attention.",
           "am": "A", "am_text": "Total Luxury.", "qi": 4, "nd": 2,
           "departments": {"TP": 9, "CL": 0, "AW": 0, "TK": 1, "TL": 0}},
          {"kind": "Government", "uid": "0/A/0/1/5/2/3/4/5/6", "sp": 0,
           "sp_text": "0 to 9 students.", "ir": "A", "ir_text": "Total Individual Attention.",
           "am": "0", "am_text": "Totally Spartan Atmosphere.", "qi": 1, "nd": 5,
           "departments": {"TP": 2, "CL": 3, "AW": 4, "TK": 5, "TL": 6}}
        ]})"));
}

TEST_F(JsonOutputTest, WritesOneLineThatAnyReaderTakesEvenForANameThatIsNotUtf8) {
    const std::string report = Run("7", "5", kTwoInstitutes);
    const GeneratedRun run{world, {}, report};
    JsonLinesWriter writer;

    const std::string line = writer.Line(
        WorldInputs{"Caf\xE9", std::nullopt, std::nullopt, "7", "5"}, RunLabel{1, 1, 1}, run);
    ASSERT_EQ(line.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(line);
    // As every format writes a byte outside UTF-8.
    EXPECT_EQ(json["world"], "Caf\\xE9");
    EXPECT_TRUE(json["hex"].is_null());
    EXPECT_EQ(json["report"], report);
}

// One writer serves every run of an invocation: what it keeps from a run must not show in the next.
TEST_F(JsonOutputTest, AWriterUsedBeforeWritesEachRunAsAFreshOneWould) {
    const WorldInputs named{"Veyrin", "0101", "A777759-C", "7", "5"};
    const WorldInputs unnamed{std::nullopt, std::nullopt, std::nullopt, "3", "A+"};
    JsonLinesWriter used;
    const std::string twoInstitutes = Run("7", "5", kTwoInstitutes);
    used.Line(named, RunLabel{1, 1, 1}, GeneratedRun{world, {}, twoInstitutes});

    const std::string none = Run("3", "A+", {{12, 2}, {12, 11}, {12, 11}, {12, 11}, {12, 11}});
    const GeneratedRun second{world, {}, none};
    const std::string again = used.Line(unnamed, RunLabel{2, 1, 1}, second);
    JsonLinesWriter fresh;

    EXPECT_EQ(again, fresh.Line(unnamed, RunLabel{2, 1, 1}, second));
    EXPECT_EQ(nlohmann::json::parse(again)["institutions"], nlohmann::json::array());
}

// JSON lets DEL, the C1 controls, the line and paragraph separators and the bidirectional
// controls stand raw in a string; a terminal or log viewer showing the line would obey them, so
// they are written as escapes, which read back as the same string.
TEST(JsonLineTest, WritesWhatATerminalWouldObeyAsEscapesThatReadBackAsTheSameString) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;  // between the quotes
    };
    const Case cases[] = {
        {"an ordinary control", "a\x1B[2J", R"(a\u001b[2J)"},
        {"DEL", "a\x7F", R"(a\u007F)"},
        {"the first and last C1 controls", "\xC2\x80x\xC2\x9F", R"(\u0080x\u009F)"},
        {"a no-break space, shown", "a\xC2\xA0z", "a\xC2\xA0z"},
        {"every bidirectional control", testing::kEveryBidiControl,
         testing::kEveryBidiControlEscaped},
        {"their neighbours, shown", testing::kBidiControlNeighbours,
         testing::kBidiControlNeighbours},
        {"an override beside a quote", "\"\xE2\x80\xAE\\", R"(\"\u202E\\)"},
        {"line and paragraph separators", "a\xE2\x80\xA8z\xE2\x80\xA9", R"(a\u2028z\u2029)"},
    };
    JsonLine line;
    for (const Case& c : cases) {
        line.Clear();
        line.BeginObject();
        line.Member("world", c.text);
        line.EndObject();
        EXPECT_EQ(line.Text(), R"({"world":")" + c.written + R"("})") << c.name;
        EXPECT_EQ(nlohmann::json::parse(line.Text())["world"], c.text) << c.name;
    }
}

}  // namespace
}  // namespace mindwell::runs
