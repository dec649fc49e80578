// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the table that scripts/bench.sh prints: each benchmark's median beside what it is
// measured against, their ratio, the target and whether it is met.
#pragma once

#include <string>

namespace mindwell::bench {

// "met" when `ratio` is within `limit`, else how far over it is.
std::string Verdict(double ratio, double limit);
// A number with `decimals` digits after the point.
std::string Fixed(double value, int decimals);

void PrintRow(const std::string& what, const std::string& measured, const std::string& against,
              const std::string& ratio, const std::string& target, const std::string& verdict);

}  // namespace mindwell::bench
