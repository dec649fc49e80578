// One institute: student population, the two ratings, overall quality, departments.
#include <algorithm>
#include <array>
#include <string_view>

#include "generator.h"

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

// By the clamped IR, 0 to 10. Classes of middling size get a text of their own, between
// "Limited Individual Attention." and "Large Classes.".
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

// Names each department's quality roll for the draw observer, indexed by the Department value, so
// its order follows TP, CL, AW, TK, TL.
constexpr std::array<std::string_view, 5> kQualityPurposes{"quality TP", "quality CL", "quality AW",
                                                           "quality TK", "quality TL"};

// The roll is the population digit's number plus a draw of -5 to 6. Any roll of 7 or less,
// negatives included, gives 0; for population "8" and a draw of 9 the roll is 12, giving 3.
Number StudentPopulation(Number roll) {
    if (roll <= 7) return 0;
    if (roll <= 9) return 1;
    if (roll <= 11) return 2;
    if (roll == 12) return 3;
    if (roll == 13) return 4;
    if (roll == 14) return 5;
    return 6;
}

// The bands are uneven: rolls 9 to 12 all give 4, and anything of 13 or more gives 5.
Number OverallQuality(Number roll) {
    if (roll < 3) return 0;
    if (roll <= 4) return 1;
    if (roll <= 6) return 2;
    if (roll <= 8) return 3;
    if (roll <= 12) return 4;
    return 5;
}

// The modifiers depend on which kinds the world has, not on the kind being generated. In each
// rule list a later rule that applies replaces the value; it does not add to it.
Number InstructorModifier(const PerKind<Flag>& present) {
    Number modifier = 0;
    if (present[InstitutionKind::Commercial] == 1) modifier = -2;
    // With Commercial and SecretSociety both present, this later rule wins and gives 2.
    if (present[InstitutionKind::SecretSociety] == 1) modifier = 2;
    return modifier;
}

Number AmenitiesModifier(const PerKind<Flag>& present) {
    Number modifier = 0;
    if (present[InstitutionKind::Commercial] == 1) modifier = -2;
    if (present[InstitutionKind::Educational] == 1) modifier = 1;
    // A present Government gives -1 whatever else is present; Commercial with Educational, but no
    // Government, gives 1.
    if (present[InstitutionKind::Government] == 1) modifier = -1;
    return modifier;
}

Number QualityModifier(const PerKind<Flag>& present) {
    Number modifier = 0;
    if (present[InstitutionKind::Educational] == 1) modifier = 2;
    if (present[InstitutionKind::SecretSociety] == 1) modifier = 2;
    // Because it comes last, a present Commercial gives -2 even alongside Educational or
    // SecretSociety.
    if (present[InstitutionKind::Commercial] == 1) modifier = -2;
    return modifier;
}

Number DepartmentCountModifier(const PerKind<Flag>& present) {
    Number modifier = 0;
    if (present[InstitutionKind::Commercial] == 1) modifier = -2;
    if (present[InstitutionKind::Educational] == 1) modifier = 2;
    // A present SecretSociety gives -1 even alongside Educational.
    if (present[InstitutionKind::SecretSociety] == 1) modifier = -1;
    return modifier;
}

}  // namespace

void Generator::InstituteCalculations() {
    WorkingInstitute& institute = world_.Working;

    // ConversionA reads only ConversionDigit, so the population digit is copied there first, and
    // its number comes back in ConversionNumber.
    world_.ConversionDigit = world_.PopulationDigit;
    ConversionA();
    world_.Roll = world_.ConversionNumber + (Draw(12, "SP") - 5);
    institute.SP = StudentPopulation(world_.Roll);
    institute.SPText = kStudentPopulationTexts[static_cast<std::size_t>(institute.SP)];

    world_.Modifier = InstructorModifier(world_.Present);
    // A draw of 5 to 16, less SP, plus the modifier. A draw of 7 with SP 3 and Commercial present
    // without SecretSociety gives 12 - 3 - 2 = 7, which reads "Limited Individual Attention.".
    institute.IR = (Draw(12, "IR") + 5) - institute.SP + world_.Modifier;
    // ClampToDigit writes the clamped value back into IR through the reference, so the text index
    // below stays within 0 to 10. It also leaves IR's digit code in ConversionDigit for the next
    // line.
    ClampToDigit(institute.IR);
    institute.IRDigit = world_.ConversionDigit;
    institute.IRText = kInstructorTexts[static_cast<std::size_t>(institute.IR)];

    world_.Modifier = AmenitiesModifier(world_.Present);
    institute.AM = Draw(12, "AM") + world_.Modifier;
    ClampToDigit(institute.AM);
    institute.AMDigit = world_.ConversionDigit;
    institute.AMText = kAmenitiesTexts[static_cast<std::size_t>(institute.AM)];

    world_.Modifier = QualityModifier(world_.Present);
    // Uses the clamped IR and AM, and the halving truncates. IR 7, AM 4, a draw of 6 and
    // Educational present give 5 + 3 + 2 = 10, so QI is 4.
    world_.Roll = (institute.IR + institute.AM) / 2 + (Draw(12, "QI") - 3) + world_.Modifier;
    institute.QI = OverallQuality(world_.Roll);

    world_.Modifier = DepartmentCountModifier(world_.Present);
    institute.ND = Draw(5, "ND") + world_.Modifier;
    // A draw of 0 without a positive modifier still gives one department; Educational can lift a
    // draw of 4 to 6, which is cut back to 5.
    if (institute.ND < 1) institute.ND = 1;
    if (institute.ND > 5) institute.ND = 5;

    RollDepartments();

    // The working institute is reused for every kind present, so the qualities are reset here.
    // Absent departments keep the cleared value; present ones get 1 to 9.
    institute.DeptQuality = {};
    for (const Department department : kAllDepartments) {
        if (institute.HasDept[department] == 1) {
            institute.DeptQuality[department] =
                Draw(9, kQualityPurposes[static_cast<std::size_t>(department)]) + 1;
        }
    }
}

// Each roll names a department; one already present gives way to the first absent department
// in the order TP, CL, AW, TK, TL, so every roll adds exactly one.
void Generator::RollDepartments() {
    WorkingInstitute& institute = world_.Working;
    institute.HasDept = {};
    for (Number pass = 0; pass < institute.ND; ++pass) {
        world_.Roll = Draw(5, "department") + 1;
        // The roll of 1 to 5, less one, picks a Department by its value, 0 to 4.
        const auto named = static_cast<Department>(world_.Roll - 1);
        if (institute.HasDept[named] == 0) {
            institute.HasDept[named] = 1;
            continue;
        }
        // For example, with TP and AW already set, a roll naming AW sets CL instead.
        const auto* const firstAbsent =
            std::find_if(kAllDepartments.begin(), kAllDepartments.end(),
                         [&](Department department) { return institute.HasDept[department] == 0; });
        if (firstAbsent != kAllDepartments.end()) {
            institute.HasDept[*firstAbsent] = 1;
        }
    }
}

}  // namespace mindwell
