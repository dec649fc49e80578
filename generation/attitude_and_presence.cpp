// A run: the world's attitude to psionics (its UAP), which institution kinds it has, then the
// institutes and the report.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "generator.h"

namespace mindwell {
namespace {

// Indexed by UAPValue. The roll reaches 11, one above the scale's top, which is still total
// affinity: a world-view line with no view would read as a fault.
constexpr std::array<std::string_view, 12> kWorldViews{
    "Total Psioniphobia.",         "Extreme Psioniphobia.", "Psioniphobia.",
    "Mild Psioniphobia.",          "Dislike for Psionics.", "Neutral.",
    "Mild Affinity for Psionics.", "Mild Psioniphilia.",    "Psioniphilia.",
    "Extreme Psioniphilia.",       "Total Psioniphilia.",   "Total Psioniphilia."};

// Law-level groups 1 to 4, by exact text; anything else belongs to no group.
constexpr std::array<std::pair<std::string_view, int>, 11> kLawGroups{{
    {"0", 1},
    {"1", 1},
    {"2", 1},
    {"3", 1},
    {"4", 2},
    {"5", 2},
    {"6", 2},
    {"7", 2},
    {"8", 3},
    {"9", 3},
    {"A+", 4},
}};

std::optional<int> LawGroup(std::string_view lawLevel) {
    const auto* const found =
        std::find_if(kLawGroups.begin(), kLawGroups.end(),
                     [&](const auto& entry) { return entry.first == lawLevel; });
    if (found == kLawGroups.end()) return std::nullopt;
    return found->second;
}

// Attitude band: 0 low (0 to 3), 1 middle (4 to 6), 2 high (7 and above).
int AttitudeBand(Number uapValue) {
    if (uapValue < 4) return 0;
    if (uapValue < 7) return 1;
    return 2;
}

using Targets = std::array<Number, 4>;  // Commercial, Educational, Government, SecretSociety
// kPresenceTargets[law group - 1][attitude band]
constexpr std::array<std::array<Targets, 3>, 4> kPresenceTargets{{
    {{{3, 4, 1, 5}, {7, 9, 2, 4}, {11, 11, 3, 1}}},
    {{{5, 6, 3, 5}, {7, 9, 7, 6}, {9, 11, 9, 3}}},
    {{{2, 3, 5, 10}, {3, 4, 9, 5}, {3, 6, 10, 7}}},
    {{{1, 2, 6, 3}, {2, 3, 10, 4}, {3, 4, 11, 5}}},
}};

constexpr std::array<std::string_view, 4> kPresencePurposes{
    "presence Commercial", "presence Educational", "presence Government", "presence SecretSociety"};

}  // namespace

void Generator::UAPCalculations() {
    world_.UAPValue = Draw(12, "attitude");
    world_.WorldView = kWorldViews[static_cast<std::size_t>(world_.UAPValue)];
    world_.ConversionNumber = world_.UAPValue;
    ConversionB();
    world_.UAPDigit = world_.ConversionDigit;
    SetPresenceTargets();
    // The one reseed of a run: after the attitude roll, before the presence rolls.
    Reseed();
    RollPresence();
    GenerateInstitutes();
    DisplayDetails();
}

void Generator::SetPresenceTargets() {
    const std::optional<int> group = LawGroup(world_.LawLevel);
    if (!group) {
        return;
    }
    const Targets& targets =
        kPresenceTargets[static_cast<std::size_t>(*group - 1)]
                        [static_cast<std::size_t>(AttitudeBand(world_.UAPValue))];
    for (const InstitutionKind kind : kAllKinds) {
        world_.PresenceTarget[kind] = targets[static_cast<std::size_t>(kind)];
    }
}

void Generator::RollPresence() {
    for (const InstitutionKind kind : kAllKinds) {
        world_.Roll = Draw(12, kPresencePurposes[static_cast<std::size_t>(kind)]) + 2;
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

}  // namespace mindwell
