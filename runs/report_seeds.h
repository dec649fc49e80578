// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of every report of one invocation. The first report gets the invocation's seed
// itself, so that one report is reproduced alone by its own seed; later reports get seeds
// mixed from it, far apart so that their sequences do not overlap.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mindwell::runs {

class ReportSeeds {
public:
    explicit ReportSeeds(std::uint64_t first) : next_(first), mixer_(first) {}
    std::uint64_t Next();

private:
    std::uint64_t next_;
    std::uint64_t mixer_;
};

// A seed as typed: decimal digits only, 0 to 2^64 - 1, nothing else around them. Counts of runs
// are read the same way.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text);

}  // namespace mindwell::runs
