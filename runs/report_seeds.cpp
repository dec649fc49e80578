// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_seeds.h"

#include <charconv>

#include "xoshiro256.h"

namespace mindwell::runs {

std::uint64_t ReportSeeds::Next() {
    // The first call gives the seed passed to the constructor; each later one gives a value
    // SplitMix64 made from mixer_ on the call before.
    const std::uint64_t seed = next_;
    next_ = SplitMix64(mixer_);
    return seed;
}

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text) {
    std::uint64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "-1", " 42" and "42x" all fail, as does 18446744073709551616, which from_chars reports out
    // of range.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace mindwell::runs
