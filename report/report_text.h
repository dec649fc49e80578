// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report: the plain text a finished run shows, saves and prints, CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "world_profile.h"

namespace mindwell {

std::string ComposeReportText(const WorldProfile& world);

// The credits every report closes with, after the blank line that ends its body: the same for
// every report, so that a list of reports can show them once.
std::string_view ReportCredits();

// The text of a report ComposeReportText composed before its credits, without the line end and
// the blank line that part them.
std::string_view ReportBody(std::string_view report);

// The ten values of an institute's UID line joined by "/", e.g. "3/7/A/2/2/0/5/0/8/0".
std::string UidText(const InstituteRecord& record);

}  // namespace mindwell
