// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of one run: everything a run reads and writes lives in one WorldProfile.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace mindwell {

// Every value that occurs lies between -10 and 20; a flag is 0 or 1.
using Number = int;
using Flag = int;

enum class InstitutionKind { Commercial, Educational, Government, SecretSociety };
inline constexpr std::array<InstitutionKind, 4> kAllKinds{
    InstitutionKind::Commercial, InstitutionKind::Educational, InstitutionKind::Government,
    InstitutionKind::SecretSociety};

enum class Department { Telepathy, Clairvoyance, Awareness, Telekinesis, Teleportation };
inline constexpr std::array<Department, 5> kAllDepartments{
    Department::Telepathy, Department::Clairvoyance, Department::Awareness, Department::Telekinesis,
    Department::Teleportation};

// Arrays indexed by kind or department, so that `Present[Commercial]` reads as it does in the
// rules.
template <typename T, typename Key, std::size_t N>
struct IndexedBy {
    std::array<T, N> values{};
    constexpr T& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }
    friend bool operator==(const IndexedBy&, const IndexedBy&) = default;
};
template <typename T>
using PerKind = IndexedBy<T, InstitutionKind, 4>;
template <typename T>
using PerDepartment = IndexedBy<T, Department, 5>;

// The institute being generated; the two ratings are kept as numbers until they are clamped.
struct WorkingInstitute {
    Number SP = 0;  // student population digit
    std::string SPText;
    Number IR = 0;  // student-to-instructor rating
    std::string IRDigit;
    std::string IRText;
    Number AM = 0;  // amenities rating
    std::string AMDigit;
    std::string AMText;
    Number QI = 0;  // overall quality
    Number ND = 0;  // number of departments
    PerDepartment<Flag> HasDept;
    PerDepartment<Number> DeptQuality;
    friend bool operator==(const WorkingInstitute&, const WorkingInstitute&) = default;
};

// One institution as stored for the report; meaningful only while its kind is present.
struct InstituteRecord {
    Number SP = 0;
    std::string SPText;
    std::string IRDigit;
    std::string IRText;
    std::string AMDigit;
    std::string AMText;
    Number QI = 0;
    Number ND = 0;
    PerDepartment<Flag> HasDept;
    PerDepartment<Number> DeptQuality;
    friend bool operator==(const InstituteRecord&, const InstituteRecord&) = default;
};

struct WorldProfile {
    // The two inputs: a population digit code, "0" to "9" or "A" to "G", and a law level, "0" to
    // "9" or "A+". A list or the command line may give any of them; the window offers "1" to "A"
    // and "1" to "A+".
    std::string PopulationDigit;
    std::string LawLevel;
    Number UAPValue = 0;  // attitude to psionics, 0 to 11
    std::string UAPDigit;
    std::string WorldView;
    Number ConversionNumber = 0;  // number side of the digit-code conversion
    std::string ConversionDigit;  // digit side of the digit-code conversion
    PerKind<Number> PresenceTarget;
    Number Roll = 0;      // scratch: the current roll
    Number Modifier = 0;  // scratch: the current modifier
    WorkingInstitute Working;
    PerKind<Flag> Present;
    PerKind<InstituteRecord> Record;
    friend bool operator==(const WorldProfile&, const WorldProfile&) = default;
};

// "Commercial", "Educational", "Government", "SecretSociety".
constexpr std::string_view KindName(InstitutionKind kind) {
    constexpr std::array<std::string_view, 4> kNames{"Commercial", "Educational", "Government",
                                                     "SecretSociety"};
    return kNames[static_cast<std::size_t>(kind)];
}

// "Commercial", "Educational", "Government", "Secret Society": a kind as tables and sheets title
// it.
constexpr std::string_view KindTitle(InstitutionKind kind) {
    constexpr std::array<std::string_view, 4> kTitles{"Commercial", "Educational", "Government",
                                                      "Secret Society"};
    return kTitles[static_cast<std::size_t>(kind)];
}

// "TP", "CL", "AW", "TK", "TL".
constexpr std::string_view DepartmentCode(Department department) {
    constexpr std::array<std::string_view, 5> kCodes{"TP", "CL", "AW", "TK", "TL"};
    return kCodes[static_cast<std::size_t>(department)];
}

}  // namespace mindwell
