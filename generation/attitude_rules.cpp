// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "attitude_rules.h"

#include <array>

namespace mindwell {
namespace {

// Indexed by UAPValue. The roll reaches 11, one above the scale's top, which is still total
// affinity: a world-view line with no view would read as a fault.
constexpr std::array<std::string_view, 12> kWorldViews{
    "Total Psioniphobia.",         "Extreme Psioniphobia.", "Psioniphobia.",
    "Mild Psioniphobia.",          "Dislike for Psionics.", "Neutral.",
    "Mild Affinity for Psionics.", "Mild Psioniphilia.",    "Psioniphilia.",
    "Extreme Psioniphilia.",       "Total Psioniphilia.",   "Total Psioniphilia."};

}  // namespace

std::string_view WorldViewText(Number uapValue) {
    return kWorldViews[static_cast<std::size_t>(uapValue)];
}

}  // namespace mindwell
