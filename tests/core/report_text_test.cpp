// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "expected_report.h"
#include "report_text.h"

namespace mindwell {
namespace {

using testing::CrLfLines;
using testing::kCredits;
using testing::Opening;

// The UID "3/7/A/2/2/0/5/0/8/0" follows from these fields: SP, the IR digit, the AM digit, QI and
// ND, then the qualities in the order TP, CL, AW, TK, TL, with 0 for each absent department.
InstituteRecord SampleInstitute() {
    InstituteRecord record;
    record.SP = 3;
    record.SPText = "1,000 to 9,999 students.";
    record.IRDigit = "7";
    record.IRText = "Limited Individual Attention.";
    record.AMDigit = "A";
    record.AMText = "Total Luxury.";
    record.QI = 2;
    record.ND = 2;
    record.HasDept[Department::Clairvoyance] = 1;
    record.DeptQuality[Department::Clairvoyance] = 5;
    record.HasDept[Department::Telekinesis] = 1;
    record.DeptQuality[Department::Telekinesis] = 8;
    return record;
}

// The block of SampleInstitute() under `heading`, with the IR and the student text as given.
std::string SampleBlock(std::string_view heading, std::string_view irDigit, std::string_view irText,
                        std::string_view studentText) {
    // The same IR digit appears in the UID and in the IR line, so one argument changes both.
    const std::string ir(irDigit);
    return CrLfLines({
        heading,
        "",
        "UID: 3/" + ir + "/A/2/2/0/5/0/8/0",
        "",
        "Student Population Digit (SP): 3, " + std::string(studentText),
        "Student to Instructor Rating (IR): " + ir + ", " + std::string(irText),
        "Amenities Rating (AM): A, Total Luxury.",
        "Overall Quality of Institution (QI): 2",
        "Number of Departments Within the Institute (ND): 2",
        "Clairvoyance Department Quality (CL): 5",
        "Telekinesis Department Quality (TK): 8",
        "",
    });
}

// With no kind present, the opening is followed only by "NO INSTITUTES" and a blank line, then the
// credits.
TEST(ReportTextTest, AWorldWithoutInstitutesSaysSo) {
    WorldProfile world;
    world.UAPDigit = "5";
    world.WorldView = "Neutral.";
    EXPECT_EQ(ComposeReportText(world),
              Opening("5", "Neutral.") + CrLfLines({"NO INSTITUTES", ""}) + kCredits);
}

// Government is set before Commercial, yet Commercial's block comes first, so blocks follow the
// kind order, not the order fields were set.
TEST(ReportTextTest, ShowsOneBlockPerPresentKindInKindOrder) {
    WorldProfile world;
    world.UAPDigit = "B";
    world.WorldView = "Total Psioniphilia.";
    world.Present[InstitutionKind::Government] = 1;
    world.Record[InstitutionKind::Government] = SampleInstitute();
    world.Present[InstitutionKind::Commercial] = 1;
    world.Record[InstitutionKind::Commercial] = SampleInstitute();
    // Only Commercial's IR differs from the sample, so blocks that were swapped between kinds
    // would show in their UID and IR lines.
    world.Record[InstitutionKind::Commercial].IRDigit = "A";
    world.Record[InstitutionKind::Commercial].IRText = "Total Individual Attention.";
    // A record of an absent kind is never shown.
    world.Record[InstitutionKind::SecretSociety] = SampleInstitute();

    EXPECT_EQ(ComposeReportText(world),
              Opening("B", "Total Psioniphilia.") +
                  SampleBlock("COMMERCIAL INSTITUTION", "A", "Total Individual Attention.",
                              "1,000 to 9,999 students.") +
                  SampleBlock("GOVERNMENT INSTITUTION", "7", "Limited Individual Attention.",
                              "1,000 to 9,999 students.") +
                  kCredits);
}

// The rules never give texts this long, but a profile that holds them is still written whole.
TEST(ReportTextTest, WritesTextsLongerThanAnyReportWhole) {
    const std::string longView(4000, 'v');
    const std::string longStudents(5000, 's');
    WorldProfile world;
    world.UAPDigit = "5";
    world.WorldView = longView;
    world.Present[InstitutionKind::Educational] = 1;
    world.Record[InstitutionKind::Educational] = SampleInstitute();
    world.Record[InstitutionKind::Educational].SPText = longStudents;

    // Exact equality with 4000- and 5000-character texts shows neither is cut or wrapped.
    EXPECT_EQ(ComposeReportText(world),
              Opening("5", longView) +
                  SampleBlock("EDUCATIONAL INSTITUTION", "7", "Limited Individual Attention.",
                              longStudents) +
                  kCredits);
}

// Each department alone, with quality 6, moves the 6 to its own place among the last five UID
// fields and gives one quality line with its two-letter code.
TEST(ReportTextTest, EachDepartmentHasItsLineAndItsPlaceInTheUid) {
    struct Case {
        Department department;
        const char* uid;
        const char* line;
    };
    const Case cases[] = {
        {Department::Telepathy, "UID: 3/7/A/2/1/6/0/0/0/0", "Telepathy Department Quality (TP): 6"},
        {Department::Clairvoyance, "UID: 3/7/A/2/1/0/6/0/0/0",
         "Clairvoyance Department Quality (CL): 6"},
        {Department::Awareness, "UID: 3/7/A/2/1/0/0/6/0/0", "Awareness Department Quality (AW): 6"},
        {Department::Telekinesis, "UID: 3/7/A/2/1/0/0/0/6/0",
         "Telekinesis Department Quality (TK): 6"},
        {Department::Teleportation, "UID: 3/7/A/2/1/0/0/0/0/6",
         "Teleportation Department Quality (TL): 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        InstituteRecord record = SampleInstitute();
        record.ND = 1;
        // The sample's CL and TK are cleared so that only the chosen department shows, and ND was
        // set to 1 to match.
        record.HasDept = {};
        record.DeptQuality = {};
        record.HasDept[c.department] = 1;
        record.DeptQuality[c.department] = 6;
        WorldProfile world;
        world.UAPDigit = "5";
        world.WorldView = "Neutral.";
        world.Present[InstitutionKind::Educational] = 1;
        world.Record[InstitutionKind::Educational] = record;

        const std::string block = CrLfLines({
            "EDUCATIONAL INSTITUTION",
            "",
            c.uid,
            "",
            "Student Population Digit (SP): 3, 1,000 to 9,999 students.",
            "Student to Instructor Rating (IR): 7, Limited Individual Attention.",
            "Amenities Rating (AM): A, Total Luxury.",
            "Overall Quality of Institution (QI): 2",
            "Number of Departments Within the Institute (ND): 1",
            c.line,
            "",
        });
        // Opening returns a temporary string, so the appends build the expected text on it
        // directly.
        EXPECT_EQ(ComposeReportText(world),
                  Opening("5", "Neutral.").append(block).append(kCredits));
    }
}

// UidText gives the ten values joined by slashes, with no "UID: " prefix. That is 10 characters
// plus 9 slashes, 19, and with the 5-character prefix 24, which leaves no room for spaces.
TEST(ReportTextTest, UidHoldsAllTenValuesWithoutSpaces) {
    const std::string uid = UidText(SampleInstitute());
    EXPECT_EQ(uid, "3/7/A/2/2/0/5/0/8/0");
    EXPECT_EQ(("UID: " + uid).size(), 24U);
}

// Even a default profile ends with the last credit line and a single CR LF.
TEST(ReportTextTest, EndsWithTheLastCreditLineAndOneLineEnd) {
    const std::string text = ComposeReportText(WorldProfile{});
    const std::string ending =
        "Mindwell is free software under the GNU GPL, version 3 or later.\r\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    // Safe to take, since the ending checked above is longer than four characters. This rules out
    // a blank line after the credits.
    EXPECT_NE(text.substr(text.size() - 4), "\r\n\r\n");
}

// ReportBody returns the text before the blank line that precedes the credits, without the last
// line end. Each lastLine starts with CR LF, so it must match a whole last line.
TEST(ReportTextTest, ItsBodyAndItsCreditsComeApartWhereTheBlankLineStands) {
    WorldProfile none;
    none.UAPDigit = "5";
    none.WorldView = "Neutral.";
    WorldProfile one = none;
    one.Present[InstitutionKind::Government] = 1;
    one.Record[InstitutionKind::Government] = SampleInstitute();
    // The entries refer to none and one, which outlive the loop that reads them.
    const struct {
        const WorldProfile& world;
        std::string_view lastLine;
    } cases[] = {{none, "\r\nNO INSTITUTES"}, {one, "\r\nTelekinesis Department Quality (TK): 8"}};
    // ReportCredits gives the same credits that every composed report ends with.
    EXPECT_EQ(ReportCredits(), kCredits);
    for (const auto& c : cases) {
        const std::string text = ComposeReportText(c.world);
        // body views into text, so text must stay alive while body is checked.
        const std::string_view body = ReportBody(text);
        EXPECT_TRUE(body.ends_with(c.lastLine)) << body;
        // Body, two line ends and the credits rebuild the whole text, so nothing stands between
        // the body and the credits but that blank line.
        EXPECT_EQ(std::string(body) + "\r\n\r\n" + kCredits, text);
    }
}

}  // namespace
}  // namespace mindwell
