// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The world's attitude to psionics: the text of each UAP value.
#pragma once

#include <string_view>

#include "world_profile.h"

namespace mindwell {

// The world view of a UAP value, 0 to 11.
std::string_view WorldViewText(Number uapValue);

}  // namespace mindwell
