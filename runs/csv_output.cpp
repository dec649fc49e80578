// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_output.h"

#include <string>

#include "columns.h"
#include "formula_guard.h"
#include "outside_text.h"
#include "report_text.h"

namespace mindwell::runs {
namespace {

bool NeedsQuotes(std::string_view text) {
    return text.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '\t' ||
                              text.back() == '\t')) ||
           // At a row's start, a reader of lists would take the row for a comment, or drop the
           // mark as that of a file joined to the one before.
           text.starts_with('#') || text.starts_with("\xEF\xBB\xBF");
}

}  // namespace

bool CsvWriter::Start(std::uint64_t /*firstSeed*/, RunsOutput& out) {
    row_.clear();
    for (const std::string_view title :
         {columns::kHex, columns::kName, columns::kUwp, columns::kPopulation, columns::kLaw,
          columns::kSeed, columns::kRun, columns::kUap, columns::kWorldView}) {
        Field(title);
    }
    for (const InstitutionKind kind : kAllKinds) Field(KindTitle(kind));
    return EndRow(out);
}

bool CsvWriter::Write(const WorldInputs& inputs, const RunLabel& label, const GeneratedRun& run,
                      RunsOutput& out) {
    const WorldProfile& profile = run.profile;
    row_.clear();
    // The two texts from outside, UTF-8 whatever their list held (bytes outside it written as the
    // other formats write them) and guarded against a spreadsheet's formulas; the other fields are
    // digits, codes and the rules' own words, which never start as a formula does.
    Field(lists::FormulaGuarded(ValidUtf8(inputs.hex.value_or(""))));
    Field(lists::FormulaGuarded(ValidUtf8(inputs.name.value_or(""))));
    Field(inputs.uwp.value_or(""));
    Field(inputs.population);
    Field(inputs.law);
    Field(std::to_string(label.seed));
    Field(std::to_string(label.run));
    Field(profile.UAPDigit);
    Field(profile.WorldView);
    for (const InstitutionKind kind : kAllKinds) {
        Field(profile.Present[kind] == 1 ? UidText(profile.Record[kind]) : std::string());
    }
    return EndRow(out);
}

bool CsvWriter::EndRow(RunsOutput& out) {
    row_.back() = '\r';
    row_ += '\n';
    return out.Write(row_);
}

// Appends the field and the comma after it; the row's last comma becomes its line end.
void CsvWriter::Field(std::string_view text) {
    if (!NeedsQuotes(text)) {
        row_.append(text).append(1, ',');
        return;
    }
    row_ += '"';
    for (const char c : text) {
        if (c == '"') row_ += '"';
        row_ += c;
    }
    row_.append("\",");
}

}  // namespace mindwell::runs
