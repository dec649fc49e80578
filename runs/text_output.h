// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text format: each report exactly as the window shows it, after a header line that names
// the world, the run and the seed whenever the report alone would not say which it is.
#pragma once

#include <string>

#include "format_writer.h"
#include "world_runner.h"

namespace mindwell::runs {

// What a report is: "Veyrin, UWP B867889-C (population 8, law 9), run 1 of 3, seed 42"; with a
// hex, "Kestrel Landing (0101), UWP C430698-9 ...", or "hex 0101, UWP ..." where the world has no
// name; "population 8, law 9, run 1 of 1, seed 42" for a world known by its two inputs alone.
// The world's name and hex are shown safely.
std::string ReportHeading(const WorldInputs& inputs, const RunLabel& label);

// The heading as the text format writes it before a report: "# " and the heading, without its
// line end.
std::string HeaderLine(const WorldInputs& inputs, const RunLabel& label);

class TextWriter final : public FormatWriter {
public:
    // `headers`: whether each report comes after its header line.
    explicit TextWriter(bool headers) : headers_(headers) {}

    bool Start(std::uint64_t /*firstSeed*/, RunsOutput& /*out*/) override { return true; }
    // The header ends as the report's lines do, so the whole output keeps one line end.
    bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
               RunsOutput& out) override {
        return (!headers_ || (out.Write(HeaderLine(inputs, label)) && out.Write("\r\n"))) &&
               out.Write(run.report);
    }

private:
    bool headers_;
};

}  // namespace mindwell::runs
