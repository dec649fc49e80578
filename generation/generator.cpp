// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every procedure of a run, in the order a run calls them; the rules' tables and pure rule
// functions are in the files named after each rule.
#include "generator.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "attitude_rules.h"
#include "digit_codes.h"
#include "institute_rules.h"
#include "presence_rules.h"

namespace mindwell {

const WorldProfile& Generator::Run(std::string_view population, std::string_view law) {
    // Copied first: either may be a view of the profile's own inputs, which ClearWorld moves.
    std::string populationDigit(population);
    std::string lawLevel(law);
    ClearWorld();
    world_.PopulationDigit = std::move(populationDigit);
    world_.LawLevel = std::move(lawLevel);
    UAPCalculations();
    return world_;
}

const WorldProfile& Generator::Repeat() {
    ClearWorld();
    UAPCalculations();
    return world_;
}

void Generator::ClearWorld() {
    WorldProfile cleared;
    cleared.PopulationDigit = std::move(world_.PopulationDigit);
    cleared.LawLevel = std::move(world_.LawLevel);
    world_ = std::move(cleared);
}

void Generator::UAPCalculations() {
    world_.UAPValue = Draw(12, "attitude");
    world_.WorldView = WorldViewText(world_.UAPValue);
    world_.ConversionNumber = world_.UAPValue;
    ConversionB();
    world_.UAPDigit = world_.ConversionDigit;
    SetPresenceTargets();
    // The one reseed of a run: after the attitude roll, before the presence rolls.
    Reseed();
    RollPresence();
    GenerateInstitutes();
}

void Generator::SetPresenceTargets() {
    const std::optional<int> group = LawGroup(world_.LawLevel);
    if (!group) {
        return;
    }
    world_.PresenceTarget = PresenceTargets(*group, AttitudeBand(world_.UAPValue));
}

void Generator::RollPresence() {
    for (const InstitutionKind kind : kAllKinds) {
        world_.Roll = Draw(12, PresencePurpose(kind)) + 2;
        if (world_.Roll <= world_.PresenceTarget[kind]) {
            world_.Present[kind] = 1;
        }
    }
}

void Generator::GenerateInstitutes() {
    for (const InstitutionKind kind : kAllKinds) {
        if (world_.Present[kind] != 1) {
            continue;
        }
        InstituteCalculations();
        const WorkingInstitute& working = world_.Working;
        InstituteRecord& record = world_.Record[kind];
        record.SP = working.SP;
        record.SPText = working.SPText;
        record.IRDigit = working.IRDigit;
        record.IRText = working.IRText;
        record.AMDigit = working.AMDigit;
        record.AMText = working.AMText;
        record.QI = working.QI;
        record.ND = working.ND;
        record.HasDept = working.HasDept;
        record.DeptQuality = working.DeptQuality;
    }
}

void Generator::InstituteCalculations() {
    WorkingInstitute& institute = world_.Working;

    world_.ConversionDigit = world_.PopulationDigit;
    ConversionA();
    world_.Roll = world_.ConversionNumber + (Draw(12, "SP") - 5);
    institute.SP = StudentPopulation(world_.Roll);
    institute.SPText = StudentPopulationText(institute.SP);

    world_.Modifier = InstructorModifier(world_.Present);
    institute.IR = (Draw(12, "IR") + 5) - institute.SP + world_.Modifier;
    ClampToDigit(institute.IR);
    institute.IRDigit = world_.ConversionDigit;
    institute.IRText = InstructorText(institute.IR);

    world_.Modifier = AmenitiesModifier(world_.Present);
    institute.AM = Draw(12, "AM") + world_.Modifier;
    ClampToDigit(institute.AM);
    institute.AMDigit = world_.ConversionDigit;
    institute.AMText = AmenitiesText(institute.AM);

    world_.Modifier = QualityModifier(world_.Present);
    world_.Roll = (institute.IR + institute.AM) / 2 + (Draw(12, "QI") - 3) + world_.Modifier;
    institute.QI = OverallQuality(world_.Roll);

    world_.Modifier = DepartmentCountModifier(world_.Present);
    institute.ND = Draw(5, "ND") + world_.Modifier;
    if (institute.ND < 1) institute.ND = 1;
    if (institute.ND > 5) institute.ND = 5;

    RollDepartments();

    institute.DeptQuality = {};
    for (const Department department : kAllDepartments) {
        if (institute.HasDept[department] == 1) {
            institute.DeptQuality[department] = Draw(9, QualityPurpose(department)) + 1;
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
        const auto named = static_cast<Department>(world_.Roll - 1);
        if (institute.HasDept[named] == 0) {
            institute.HasDept[named] = 1;
            continue;
        }
        const auto* const firstAbsent =
            std::find_if(kAllDepartments.begin(), kAllDepartments.end(),
                         [&](Department department) { return institute.HasDept[department] == 0; });
        if (firstAbsent != kAllDepartments.end()) {
            institute.HasDept[*firstAbsent] = 1;
        }
    }
}

// At most one code can match, so looking the text up gives what trying the table in order gives.
void Generator::ConversionA() {
    if (const std::optional<Number> number = DigitCodeNumber(world_.ConversionDigit)) {
        world_.ConversionNumber = *number;
    }
}

void Generator::ConversionB() {
    if (const std::optional<std::string_view> code = DigitCode(world_.ConversionNumber)) {
        world_.ConversionDigit = *code;
    }
}

void Generator::ClampToDigit(Number& field) {
    if (field < 0) {
        field = 0;
    }
    if (field > 10) {
        field = 10;
    }
    world_.ConversionNumber = field;
    ConversionB();
}

int Generator::Draw(int n, std::string_view purpose) {
    // R < 1 and n is small, so R * n rounds below n and the whole part is at most n - 1.
    const int value = static_cast<int>(source_.Next() * n);
    if (drawObserver_) {
        drawObserver_(DrawRecord{n, value, purpose});
    }
    return value;
}

}  // namespace mindwell
