// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_text.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "uid_fields.h"

namespace mindwell {
namespace {

// Each heading with its line end and the blank line after it.
constexpr std::array<std::string_view, 4> kInstitutionHeadings{
    "COMMERCIAL INSTITUTION\r\n\r\n", "EDUCATIONAL INSTITUTION\r\n\r\n",
    "GOVERNMENT INSTITUTION\r\n\r\n", "SECRET SOCIETY\r\n\r\n"};

// What stands between a report's body and its credits: its last line's end and a blank line.
constexpr std::string_view kBeforeCredits = "\r\n\r\n";

constexpr std::string_view kCredits =
    "Created using 'Mindwell (V1)'\r\n\r\n"
    "Written by the Mindwell developers, 2026\r\n\r\n"
    "Follows the published rules for psionic institutes.\r\n\r\n"
    "All trademarks belong to their respective owners.\r\n\r\n"
    "Mindwell is free software under the GNU GPL, version 3 or later.\r\n";

// Room for the longest report the rules make, all four institutes with every department, so
// that the text is built in one allocation.
constexpr std::size_t kLongestReport = 3072;

// Numbers in a report are whole and 0 or more; written in decimal, without sign or padding.
void AppendNumber(std::string& out, Number number) {
    if (number >= 0 && number <= 9) {
        out += static_cast<char>('0' + number);
        return;
    }
    std::array<char, 12> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.append(digits.data(), written.ptr);
}

void AppendUid(std::string& out, const InstituteRecord& record) {
    AppendNumber(out, record.SP);
    out.append("/").append(record.IRDigit).append("/").append(record.AMDigit).append("/");
    AppendNumber(out, record.QI);
    out += "/";
    AppendNumber(out, record.ND);
    for (const Department department : kAllDepartments) {
        out += "/";
        AppendNumber(out, record.DeptQuality[department]);
    }
}

// A value's line starts with its field's label: "Amenities Rating (AM): ".
void AppendLabel(std::string& out, std::size_t field) {
    out.append(kUidFields[field].name).append(" (").append(kUidFields[field].code).append("): ");
}

void AppendInstitute(std::string& out, InstitutionKind kind, const InstituteRecord& record) {
    out += kInstitutionHeadings[static_cast<std::size_t>(kind)];
    out += "UID: ";
    AppendUid(out, record);
    out += "\r\n\r\n";
    AppendLabel(out, 0);
    AppendNumber(out, record.SP);
    out.append(", ").append(record.SPText).append("\r\n");
    AppendLabel(out, 1);
    out.append(record.IRDigit).append(", ").append(record.IRText).append("\r\n");
    AppendLabel(out, 2);
    out.append(record.AMDigit).append(", ").append(record.AMText).append("\r\n");
    AppendLabel(out, 3);
    AppendNumber(out, record.QI);
    out += "\r\n";
    AppendLabel(out, 4);
    AppendNumber(out, record.ND);
    out += "\r\n";
    for (const Department department : kAllDepartments) {
        if (record.HasDept[department] == 1) {
            AppendLabel(out, kFirstDepartmentField + static_cast<std::size_t>(department));
            AppendNumber(out, record.DeptQuality[department]);
            out += "\r\n";
        }
    }
    out += "\r\n";
}

}  // namespace

std::string ComposeReportText(const WorldProfile& world) {
    std::string out;
    out.reserve(kLongestReport);
    out += "PSIONIC INSTITUTES PROFILE\r\n\r\n";
    out += "WORLD UAP/VIEW\r\n\r\n";
    out.append("UAP: ").append(world.UAPDigit).append("\r\n");
    out.append("World View: ").append(world.WorldView).append("\r\n\r\n");

    bool anyInstitution = false;
    for (const InstitutionKind kind : kAllKinds) {
        if (world.Present[kind] == 1) {
            AppendInstitute(out, kind, world.Record[kind]);
        }
        anyInstitution = anyInstitution || world.Present[kind] != 0;
    }
    if (!anyInstitution) {
        out += "NO INSTITUTES\r\n\r\n";
    }

    out += kCredits;
    return out;
}

std::string_view ReportCredits() {
    return kCredits;
}

std::string_view ReportBody(std::string_view report) {
    return report.substr(0, report.size() - kBeforeCredits.size() - kCredits.size());
}

std::string UidText(const InstituteRecord& record) {
    std::string uid;
    AppendUid(uid, record);
    return uid;
}

}  // namespace mindwell
