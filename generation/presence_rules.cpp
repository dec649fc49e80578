// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "presence_rules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mindwell {
namespace {

// Texts are matched exactly, so only "A+" reaches group 4. Any other text, "A" included, matches
// nothing, and LawGroup returns no value.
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

// Each text appears once, so the first match is the only one.
std::optional<int> LawGroup(std::string_view lawLevel) {
    const auto* const found =
        std::find_if(kLawGroups.begin(), kLawGroups.end(),
                     [&](const auto& entry) { return entry.first == lawLevel; });
    if (found == kLawGroups.end()) return std::nullopt;
    return found->second;
}

// Every value of 7 and above, the top roll of 11 included, falls in band 2.
int AttitudeBand(Number uapValue) {
    if (uapValue < 4) return 0;
    if (uapValue < 7) return 1;
    return 2;
}

// lawGroup must be 1 to 4 and attitudeBand 0 to 2. Law "A+" with UAP 8 gives {3, 4, 11, 5}, so
// Government, on a presence roll of 2 to 13, is absent only on 12 or 13.
PerKind<Number> PresenceTargets(int lawGroup, int attitudeBand) {
    return PerKind<Number>{kPresenceTargets[static_cast<std::size_t>(lawGroup - 1)]
                                           [static_cast<std::size_t>(attitudeBand)]};
}

// Indexed by the kind's value; the result names the presence roll for the draw observer.
std::string_view PresencePurpose(InstitutionKind kind) {
    return kPresencePurposes[static_cast<std::size_t>(kind)];
}

}  // namespace mindwell
