// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "institute_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>

namespace mindwell {
namespace {

// By SP, 0 to 6.
constexpr std::array<std::string_view, 7> kStudentPopulationTexts{
    "0 to 9 students.",
    "10 to 99 students.",
    "100 to 999 students.",
    "1,000 to 9,999 students.",
    "10,000 to 99,999 students.",
    "100,000 to 999,999 students.",
    "1,000,000 to 9,999,999 students."};

// By the clamped IR, 0 to 10.
constexpr std::array<std::string_view, 11> kInstructorTexts{
    "Correspondence Courses/Extremely Large Classes.",
    "Correspondence Courses/Extremely Large Classes.",
    "Large Classes.",
    "Large Classes.",
    "Medium-Sized Classes.",
    "Medium-Sized Classes.",
    "Limited Individual Attention.",
    "Limited Individual Attention.",
    "Moderate Individual Attention.",
    "Moderate Individual Attention.",
    "Total Individual Attention."};

// By the clamped AM, 0 to 10.
constexpr std::array<std::string_view, 11> kAmenitiesTexts{"Totally Spartan Atmosphere.",
                                                           "Totally Spartan Atmosphere.",
                                                           "Spartan Atmosphere.",
                                                           "Spartan Atmosphere.",
                                                           "Limited Spartan Atmosphere.",
                                                           "Limited Spartan Atmosphere.",
                                                           "Limited Luxury.",
                                                           "Limited Luxury.",
                                                           "Moderate Luxury.",
                                                           "Moderate Luxury.",
                                                           "Total Luxury."};

// Names each department's quality roll for the draw observer; QualityPurpose indexes it by the
// Department value.
constexpr std::array<std::string_view, 5> kQualityPurposes{"quality TP", "quality CL", "quality AW",
                                                           "quality TK", "quality TL"};

// What one kind present sets a modifier to.
struct KindModifier {
    // The kind whose presence makes this rule apply.
    InstitutionKind kind;
    // The value the modifier takes when that kind is present.
    Number modifier;
};

// The modifier that the kinds present give: each present kind of `rules` sets it in turn, so the
// last one present wins; 0 when none is.
constexpr Number ModifierFor(const PerKind<Flag>& present,
                             std::initializer_list<KindModifier> rules) {
    // Searching from the back for the first present kind gives the same value as applying every
    // rule in order, with later ones replacing earlier ones. For amenities with Commercial and
    // Educational present but no Government, the scan skips Government and stops at Educational,
    // giving 1.
    const auto last =
        std::find_if(std::rbegin(rules), std::rend(rules),
                     [&present](const KindModifier& rule) { return present[rule.kind] == 1; });
    // When no listed kind is present, the modifier is 0.
    return last == std::rend(rules) ? 0 : last->modifier;
}

}  // namespace

// The roll is the population digit's number plus a draw of -5 to 6. Rolls of 7 or less, negatives
// included, give 0, and rolls of 15 or more give 6.
Number StudentPopulation(Number roll) {
    if (roll <= 7) return 0;
    if (roll <= 9) return 1;
    if (roll <= 11) return 2;
    if (roll == 12) return 3;
    if (roll == 13) return 4;
    if (roll == 14) return 5;
    return 6;
}

// There is no bounds check: sp must be 0 to 6, which is the range StudentPopulation returns.
std::string_view StudentPopulationText(Number sp) {
    return kStudentPopulationTexts[static_cast<std::size_t>(sp)];
}

// Expects the clamped rating, 0 to 10; ClampToDigit writes the clamped value back into the field
// before this is called.
std::string_view InstructorText(Number ir) {
    return kInstructorTexts[static_cast<std::size_t>(ir)];
}

std::string_view AmenitiesText(Number am) {
    return kAmenitiesTexts[static_cast<std::size_t>(am)];
}

// The bands are uneven: 3 to 4 give 1, 5 to 6 give 2 and 7 to 8 give 3, but 9 to 12 all give 4.
Number OverallQuality(Number roll) {
    if (roll < 3) return 0;
    if (roll <= 4) return 1;
    if (roll <= 6) return 2;
    if (roll <= 8) return 3;
    if (roll <= 12) return 4;
    return 5;
}

// With both kinds present the result is 2, since SecretSociety comes last.
Number InstructorModifier(const PerKind<Flag>& present) {
    return ModifierFor(present,
                       {{InstitutionKind::Commercial, -2}, {InstitutionKind::SecretSociety, 2}});
}

Number AmenitiesModifier(const PerKind<Flag>& present) {
    return ModifierFor(present, {{InstitutionKind::Commercial, -2},
                                 {InstitutionKind::Educational, 1},
                                 {InstitutionKind::Government, -1}});
}

// Commercial comes last, so it gives -2 whenever present; Educational and SecretSociety both give
// 2, so their order between themselves does not matter.
Number QualityModifier(const PerKind<Flag>& present) {
    return ModifierFor(present, {{InstitutionKind::Educational, 2},
                                 {InstitutionKind::SecretSociety, 2},
                                 {InstitutionKind::Commercial, -2}});
}

// SecretSociety comes last, so it gives -1 whenever present, even alongside Educational.
Number DepartmentCountModifier(const PerKind<Flag>& present) {
    return ModifierFor(present, {{InstitutionKind::Commercial, -2},
                                 {InstitutionKind::Educational, 2},
                                 {InstitutionKind::SecretSociety, -1}});
}

// The department's value indexes the five purposes, so it must be 0 to 4.
std::string_view QualityPurpose(Department department) {
    return kQualityPurposes[static_cast<std::size_t>(department)];
}

}  // namespace mindwell
