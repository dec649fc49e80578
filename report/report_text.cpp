#include "report_text.h"

#include <array>
#include <charconv>
#include <string_view>

namespace mindwell {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Large enough for a report with all four institutes and five departments in each, so a
// report is composed with one allocation.
constexpr std::size_t kReportCapacity = 3072;

constexpr std::array<std::string_view, 4> kInstitutionHeadings{
    "COMMERCIAL INSTITUTION", "EDUCATIONAL INSTITUTION", "GOVERNMENT INSTITUTION",
    "SECRET SOCIETY"};

constexpr std::array<std::string_view, 5> kDepartmentLabels{
    "Telepathy Department Quality (TP): ", "Clairvoyance Department Quality (CL): ",
    "Awareness Department Quality (AW): ", "Telekinesis Department Quality (TK): ",
    "Teleportation Department Quality (TL): "};

constexpr std::string_view kCredits =
    "Created using 'Mindwell (V1)'\r\n\r\n"
    "Written by the Mindwell developers, 2026\r\n\r\n"
    "Follows the psionic institutes rules of the game's published rules, by its publisher.\r\n\r\n"
    "All trademarks belong to their respective owners.\r\n\r\n"
    "Mindwell is free to use; all rights in the rules remain with their owners.\r\n";

// Appends text, then `lineEnds` line ends: 1 ends the line, 2 also leaves a blank one.
class ReportWriter {
public:
    explicit ReportWriter(std::string& text) : text_(text) {}

    ReportWriter& operator<<(std::string_view piece) {
        text_ += piece;
        return *this;
    }
    ReportWriter& operator<<(Number number) {
        std::array<char, 12> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        text_.append(digits.data(), result.ptr);
        return *this;
    }
    void EndLine(int lineEnds = 1) {
        for (int i = 0; i < lineEnds; ++i) {
            text_ += kLineEnd;
        }
    }

private:
    std::string& text_;
};

void WriteUid(ReportWriter& out, const InstituteRecord& record) {
    out << record.SP << "/" << record.IRDigit << "/" << record.AMDigit << "/" << record.QI << "/"
        << record.ND;
    for (const Department department : kAllDepartments) {
        out << "/" << record.DeptQuality[department];
    }
}

void WriteInstitute(ReportWriter& out, InstitutionKind kind, const InstituteRecord& record) {
    out << kInstitutionHeadings[static_cast<std::size_t>(kind)];
    out.EndLine(2);
    out << "UID: ";
    WriteUid(out, record);
    out.EndLine(2);
    out << "Student Population Digit (SP): " << record.SP << ", " << record.SPText;
    out.EndLine();
    out << "Student to Instructor Rating (IR): " << record.IRDigit << ", " << record.IRText;
    out.EndLine();
    out << "Amenities Rating (AM): " << record.AMDigit << ", " << record.AMText;
    out.EndLine();
    out << "Overall Quality of Institution (QI): " << record.QI;
    out.EndLine();
    out << "Number of Departments Within the Institute (ND): " << record.ND;
    out.EndLine();
    for (const Department department : kAllDepartments) {
        if (record.HasDept[department] == 1) {
            out << kDepartmentLabels[static_cast<std::size_t>(department)]
                << record.DeptQuality[department];
            out.EndLine();
        }
    }
    out.EndLine();
}

}  // namespace

std::string ComposeReportText(const WorldProfile& world) {
    std::string text;
    text.reserve(kReportCapacity);
    ReportWriter out(text);

    out << "PSIONIC INSTITUTES PROFILE";
    out.EndLine(2);
    out << "WORLD UAP/VIEW";
    out.EndLine(2);
    out << "UAP: " << world.UAPDigit;
    out.EndLine();
    out << "World View: " << world.WorldView;
    out.EndLine(2);

    bool anyInstitution = false;
    for (const InstitutionKind kind : kAllKinds) {
        if (world.Present[kind] == 1) {
            WriteInstitute(out, kind, world.Record[kind]);
        }
        anyInstitution = anyInstitution || world.Present[kind] != 0;
    }
    if (!anyInstitution) {
        out << "NO INSTITUTES";
        out.EndLine(2);
    }

    out << kCredits;
    return text;
}

std::string UidText(const InstituteRecord& record) {
    std::string uid;
    ReportWriter out(uid);
    WriteUid(out, record);
    return uid;
}

}  // namespace mindwell
