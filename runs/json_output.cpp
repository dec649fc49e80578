// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_output.h"

#include <string>

#include "report_text.h"

namespace mindwell::runs {

// Members go out in one fixed order for every run, so every line of a file has the same shape.
// Clear keeps the buffer, which is why the returned reference lasts only until the next call.
const std::string& JsonLinesWriter::Line(const WorldInputs& inputs, const RunLabel& label,
                                         const GeneratedRun& run) {
    const WorldProfile& profile = run.profile;
    line_.Clear();
    line_.BeginObject();
    // A world without a name or hex still gets the member, as null, rather than leaving it out.
    if (inputs.name) {
        line_.Member("world", *inputs.name);
    } else {
        line_.NullMember("world");
    }
    if (inputs.hex) {
        line_.Member("hex", *inputs.hex);
    } else {
        line_.NullMember("hex");
    }
    line_.Member("population", inputs.population);
    line_.Member("law", inputs.law);
    // A string: JSON readers hold numbers exactly only up to 2^53, seeds reach 2^64.
    line_.Member("seed", std::to_string(label.seed));
    line_.Member("run", label.run);
    line_.Member("uap", profile.UAPValue);
    line_.Member("uap_digit", profile.UAPDigit);
    line_.Member("world_view", profile.WorldView);
    line_.BeginArray("institutions");
    // Only kinds the world has (Present equal to 1) get an element, in kAllKinds order; an absent
    // kind is simply missing from the array.
    for (const InstitutionKind kind : kAllKinds) {
        if (profile.Present[kind] == 1) WriteInstitution(kind, profile.Record[kind]);
    }
    line_.EndArray();
    line_.BeginArray("rolls");
    // Every roll of the run, in the order the run recorded them.
    for (const DrawRecord& roll : run.rolls) WriteRoll(roll);
    line_.EndArray();
    line_.Member("report", run.report);
    line_.EndObject();
    return line_.Text();
}

void JsonLinesWriter::WriteInstitution(InstitutionKind kind, const InstituteRecord& record) {
    line_.BeginObject();
    line_.Member("kind", KindName(kind));
    line_.Member("uid", UidText(record));
    line_.Member("sp", record.SP);
    line_.Member("sp_text", record.SPText);
    line_.Member("ir", record.IRDigit);
    line_.Member("ir_text", record.IRText);
    line_.Member("am", record.AMDigit);
    line_.Member("am_text", record.AMText);
    line_.Member("qi", record.QI);
    line_.Member("nd", record.ND);
    // The departments as one nested object, each member named by its code, in kAllDepartments
    // order.
    line_.BeginObject("departments");
    for (const Department department : kAllDepartments) {
        line_.Member(DepartmentCode(department), record.DeptQuality[department]);
    }
    line_.EndObject();
    line_.EndObject();
}

void JsonLinesWriter::WriteRoll(const DrawRecord& roll) {
    line_.BeginObject();
    line_.Member("n", roll.n);
    line_.Member("value", roll.value);
    line_.Member("for", roll.purpose);
    line_.EndObject();
}

}  // namespace mindwell::runs
