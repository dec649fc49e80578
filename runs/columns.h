// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the columns that show a run, one spelling each, for the table (--format csv), the
// overview and the page's overview alike. Each institution kind's column is named by its title,
// KindTitle.
#pragma once

#include <string_view>

namespace mindwell::runs::columns {

inline constexpr std::string_view kHex = "Hex";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kUwp = "UWP";
inline constexpr std::string_view kPopulation = "Population";
// Where the column is as narrow as its digit.
inline constexpr std::string_view kPopulationShort = "Pop";
inline constexpr std::string_view kLaw = "Law";
inline constexpr std::string_view kSeed = "Seed";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kUap = "UAP";
inline constexpr std::string_view kWorldView = "World View";

}  // namespace mindwell::runs::columns
