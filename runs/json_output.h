// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON Lines format: one object a run, with the inputs, the seed, the world's attitude and
// institutions, every roll and the report, so a run can be read, checked and replayed by tools.
#pragma once

#include <string>

#include "format_writer.h"
#include "json_line.h"
#include "world_runner.h"

namespace mindwell::runs {

// Writes the members of a run's object in their fixed order straight into one line, without
// building a tree.
class JsonLinesWriter final : public FormatWriter {
public:
    bool Start(std::uint64_t /*firstSeed*/, RunsOutput& /*out*/) override { return true; }
    bool Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
               RunsOutput& out) override {
        return out.Write(Line(inputs, label, run)) && out.Write("\n");
    }

    // The run's object on one line, without its line end; valid until the next call. A world
    // name that is not UTF-8 has its bad bytes replaced.
    const std::string& Line(const WorldInputs& inputs, const RunLabel& label,
                            const GeneratedRun& run);

private:
    void WriteInstitution(InstitutionKind kind, const InstituteRecord& record);
    void WriteRoll(const RollRecord& roll);

    JsonLine line_;  // kept from run to run, so that its buffer is reused
};

}  // namespace mindwell::runs
