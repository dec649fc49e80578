// The generator: one WorldProfile and the procedures of a run, which take no arguments and
// exchange their values through the profile's fields, in the order the rules give.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "random_source.h"
#include "world_profile.h"

namespace mindwell {

// One die as it fell: Draw(n) gave `value` (before any offset) for the roll named `purpose`.
struct DrawRecord {
    int n = 0;
    int value = 0;
    std::string_view purpose;  // "attitude", "presence Commercial", "SP", ..., "quality TL"
};

class Generator {
public:
    explicit Generator(RandomSource& source) : source_(source) {}

    WorldProfile World;

    // Called as the last step of every run with the finished profile; its owner shows the report.
    void setDisplayDetails(std::function<void(const WorldProfile&)> displayDetails) {
        displayDetails_ = std::move(displayDetails);
    }
    // Told of every die as it falls, for those who want to show or replay the dice.
    void setDrawObserver(std::function<void(const DrawRecord&)> observer) {
        drawObserver_ = std::move(observer);
    }

    // Clears everything but the two inputs, PopulationDigit and LawLevel.
    void ClearWorld();
    // ConversionDigit -> ConversionNumber; a text outside the digit codes leaves it unchanged.
    void ConversionA();
    // ConversionNumber -> ConversionDigit; a number outside 0 to 16 leaves it unchanged.
    void ConversionB();
    // Clamps a rating of the working institute to 0..10 and leaves its digit in ConversionDigit.
    void ClampToDigit(Number& field);
    // A uniform whole number from 0 to n - 1 from one value of the source.
    int Draw(int n, std::string_view purpose);
    void Reseed() { source_.reseed(); }

    // One run: attitude, presence, every institute present, then the report.
    void UAPCalculations();
    // Generates one institute into World.Working.
    void InstituteCalculations();
    void DisplayDetails();

private:
    void SetPresenceTargets();
    void RollPresence();
    void GenerateInstitutes();
    void RollDepartments();

    RandomSource& source_;
    std::function<void(const WorldProfile&)> displayDetails_;
    std::function<void(const DrawRecord&)> drawObserver_;
};

}  // namespace mindwell
