// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One institute's rules: the student population and overall quality from their rolls, the texts
// of the ratings, and the modifiers that depend on which kinds the world has (not on the kind
// being generated). In each modifier's rule list a later rule that applies replaces the value;
// it does not add to it.
#pragma once

#include <string_view>

#include "world_profile.h"

namespace mindwell {

// SP, 0 to 6, from its roll.
Number StudentPopulation(Number roll);
// The text of an SP, 0 to 6.
std::string_view StudentPopulationText(Number sp);
// The texts of the clamped ratings, 0 to 10. Classes of middling size get a text of their own,
// between "Limited Individual Attention." and "Large Classes.".
std::string_view InstructorText(Number ir);
std::string_view AmenitiesText(Number am);
// QI, 0 to 5, from its roll.
Number OverallQuality(Number roll);

Number InstructorModifier(const PerKind<Flag>& present);
Number AmenitiesModifier(const PerKind<Flag>& present);
Number QualityModifier(const PerKind<Flag>& present);
Number DepartmentCountModifier(const PerKind<Flag>& present);

// The purpose of a department's quality roll: "quality TP" and so on.
std::string_view QualityPurpose(Department department);

}  // namespace mindwell
