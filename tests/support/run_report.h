// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report of one run for two inputs, as a freshly started window makes it, from rolls the test
// names or from a seed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scripted_random_source.h"

namespace mindwell::testing {

// Every roll must be played, none more; a script that does not fit fails the test.
std::string ReportFromRolls(std::string_view population, std::string_view law,
                            const std::vector<Roll>& rolls);
std::string ReportFromSeed(std::string_view population, std::string_view law, std::uint64_t seed);

}  // namespace mindwell::testing
