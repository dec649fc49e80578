// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report: the plain text a finished run shows, saves and prints, CR LF line ends.
#pragma once

#include <string>

#include "world_profile.h"

namespace mindwell {

std::string ComposeReportText(const WorldProfile& world);

// The ten values of an institute's UID line joined by "/", e.g. "3/7/A/2/2/0/5/0/8/0".
std::string UidText(const InstituteRecord& record);

}  // namespace mindwell
