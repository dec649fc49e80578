#include "report_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

namespace mindwell {
namespace {

// Each heading with its line end and the blank line after it.
constexpr std::array<std::string_view, 4> kInstitutionHeadings{
    "COMMERCIAL INSTITUTION\r\n\r\n", "EDUCATIONAL INSTITUTION\r\n\r\n",
    "GOVERNMENT INSTITUTION\r\n\r\n", "SECRET SOCIETY\r\n\r\n"};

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

// Gathers the text in a buffer on the stack, larger than any report the rules make, so that each
// piece is a plain copy and the text becomes one string of its exact size, with one allocation.
// Should a profile hold longer texts than the rules give, the buffer is emptied into the string
// whenever it fills, and the text is still written whole.
class ReportWriter {
public:
    ReportWriter& operator<<(std::string_view piece) {
        if (piece.size() <= Room()) {
            end_ = std::copy(piece.begin(), piece.end(), end_);
        } else {
            AppendBeyondBuffer(piece);
        }
        return *this;
    }
    ReportWriter& operator<<(char character) { return *this << std::string_view(&character, 1); }
    ReportWriter& operator<<(Number number) {
        // Every number the rules put in a report is a single digit.
        if (number >= 0 && number <= 9) return *this << static_cast<char>('0' + number);
        std::array<char, 12> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        return *this << std::string_view(digits.data(), result.ptr);
    }

    std::string Text() && {
        Flush();
        return std::move(text_);
    }

private:
    std::size_t Room() const { return static_cast<std::size_t>(buffer_.end() - end_); }
    void Flush() {
        text_.append(buffer_.data(), end_);
        end_ = buffer_.data();
    }
    // Out of line, so that the common case above stays small enough to be inlined everywhere.
    [[gnu::noinline]] void AppendBeyondBuffer(std::string_view piece) {
        Flush();
        text_.append(piece);
    }

    std::array<char, 3072> buffer_;  // filled from the front; never read beyond end_
    char* end_ = buffer_.data();
    std::string text_;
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
    out << "UID: ";
    WriteUid(out, record);
    out << "\r\n\r\n";
    out << "Student Population Digit (SP): " << record.SP << ", " << record.SPText << "\r\n";
    out << "Student to Instructor Rating (IR): " << record.IRDigit << ", " << record.IRText
        << "\r\n";
    out << "Amenities Rating (AM): " << record.AMDigit << ", " << record.AMText << "\r\n";
    out << "Overall Quality of Institution (QI): " << record.QI << "\r\n";
    out << "Number of Departments Within the Institute (ND): " << record.ND << "\r\n";
    for (const Department department : kAllDepartments) {
        if (record.HasDept[department] == 1) {
            out << kDepartmentLabels[static_cast<std::size_t>(department)]
                << record.DeptQuality[department] << "\r\n";
        }
    }
    out << "\r\n";
}

}  // namespace

std::string ComposeReportText(const WorldProfile& world) {
    ReportWriter out;
    out << "PSIONIC INSTITUTES PROFILE\r\n\r\n";
    out << "WORLD UAP/VIEW\r\n\r\n";
    out << "UAP: " << world.UAPDigit << "\r\n";
    out << "World View: " << world.WorldView << "\r\n\r\n";

    bool anyInstitution = false;
    for (const InstitutionKind kind : kAllKinds) {
        if (world.Present[kind] == 1) {
            WriteInstitute(out, kind, world.Record[kind]);
        }
        anyInstitution = anyInstitution || world.Present[kind] != 0;
    }
    if (!anyInstitution) {
        out << "NO INSTITUTES\r\n\r\n";
    }

    out << kCredits;
    return std::move(out).Text();
}

std::string UidText(const InstituteRecord& record) {
    ReportWriter out;
    WriteUid(out, record);
    return std::move(out).Text();
}

}  // namespace mindwell
