// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON Lines format: one object a run, with the inputs, the seed, the world's attitude and
// institutions, every die and the report, so a run can be read, checked and replayed by tools.
#pragma once

#include <ostream>

#include "json_line.h"
#include "world_runner.h"

namespace mindwell::lists {

// Writes the members of a run's object in their fixed order straight into one line, without
// building a tree.
class JsonLineWriter {
public:
    // The run's object on one line. A world name that is not UTF-8 has its bad bytes replaced.
    void Write(std::ostream& out, const WorldInputs& inputs, const RunLabel& label,
               const GeneratedRun& run);

private:
    void WriteInstitution(InstitutionKind kind, const InstituteRecord& record);
    void WriteRoll(const DrawRecord& roll);

    JsonLine line_;  // kept from run to run, so that its buffer is reused
};

}  // namespace mindwell::lists
