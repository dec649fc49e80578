// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which institution kinds a world has: a target for each kind by the law level's group and the
// attitude's band, which a roll of 2 to 13 must not exceed.
#pragma once

#include <optional>
#include <string_view>

#include "world_profile.h"

namespace mindwell {

// Law-level groups 1 to 4, by the law level's exact text; nothing for any other text.
std::optional<int> LawGroup(std::string_view lawLevel);
// Attitude band: 0 low (UAP 0 to 3), 1 middle (4 to 6), 2 high (7 and above).
int AttitudeBand(Number uapValue);
// The presence target of every kind for a law group (1 to 4) and an attitude band.
PerKind<Number> PresenceTargets(int lawGroup, int attitudeBand);
// The purpose of a kind's presence roll: "presence Commercial" and so on.
std::string_view PresencePurpose(InstitutionKind kind);

}  // namespace mindwell
