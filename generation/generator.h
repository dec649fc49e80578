// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The generator: one WorldProfile and the procedures of a run, which take no arguments and
// exchange their values through the profile's fields, in the order the rules give. Every
// procedure is in generator.cpp; the tables and pure functions of each rule are in
// digit_codes.h, attitude_rules.h, presence_rules.h and institute_rules.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "random_source.h"
#include "world_profile.h"

namespace mindwell {

namespace testing {
class ProcedureDoor;
}  // namespace testing

// One die as it fell: Draw(n) gave `value` (before any offset) for the roll named `purpose`.
struct DrawRecord {
    int n = 0;
    int value = 0;
    std::string_view purpose;  // "attitude", "presence Commercial", "SP", ..., "quality TL"
};

class Generator {
public:
    explicit Generator(RandomSource& source) : source_(source) {}

    // One whole run for a population digit and a law level: clears the profile, sets the two
    // inputs, runs, and returns the finished profile, which stays as it is until the next call.
    const WorldProfile& Run(std::string_view population, std::string_view law);
    // "Repeat UWP": clears the profile and runs again for the inputs of the last run.
    const WorldProfile& Repeat();
    // "Input UWP": clears everything but the two inputs, which keep the last run's values until
    // the next run replaces them.
    void ClearWorld();

    const WorldProfile& Profile() const { return world_; }

    // Told of every die as it falls, for those who want to show or replay the dice.
    void SetDrawObserver(std::function<void(const DrawRecord&)> observer) {
        drawObserver_ = std::move(observer);
    }

private:
    // The unit tests of single procedures set fields and call procedures one at a time through
    // this door; nothing else does.
    friend class testing::ProcedureDoor;

    // ConversionDigit -> ConversionNumber; a text outside the digit codes leaves it unchanged.
    void ConversionA();
    // ConversionNumber -> ConversionDigit; a number outside 0 to 16 leaves it unchanged.
    void ConversionB();
    // Clamps a rating of the working institute to 0..10 and leaves its digit in ConversionDigit.
    void ClampToDigit(Number& field);
    // A uniform whole number from 0 to n - 1 from one value of the source.
    int Draw(int n, std::string_view purpose);
    void Reseed() { source_.Reseed(); }

    // The run itself, on a profile that ClearWorld has just cleared: attitude, presence, every
    // institute present. Whoever shows the report composes it from the profile a run returns.
    void UAPCalculations();
    // Generates one institute into the working institute.
    void InstituteCalculations();

    void SetPresenceTargets();
    void RollPresence();
    void GenerateInstitutes();
    void RollDepartments();

    RandomSource& source_;
    WorldProfile world_;
    std::function<void(const DrawRecord&)> drawObserver_;
};

}  // namespace mindwell
