// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "digit_codes.h"

namespace mindwell::lists {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n\v\f";
constexpr std::string_view kDigitCodesAccepted = "a digit code (0 to 9 or A to G)";
constexpr std::size_t kUwpLength = 9;
constexpr std::size_t kUwpDashAt = 7;

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return upper;
}

bool IsDigitCode(char c) {
    return DigitCodeNumber(std::string_view(&c, 1)).has_value();
}

// A character as a message can show it: control bytes and bytes beyond ASCII as hexadecimal.
std::string Quoted(char c) {
    if (c > ' ' && c <= '~') return std::string{'\'', c, '\''};
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%02X", static_cast<unsigned char>(c));
    return std::string("byte ") + hex.data();
}

bool LooksLikeUwp(std::string_view word) {
    return word.size() == kUwpLength && word[kUwpDashAt] == '-';
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kWhitespace);
    return text.substr(first, last - first + 1);
}

std::optional<std::string> ParsePopulation(std::string_view text) {
    std::string upper = UpperCase(text);
    if (!DigitCodeNumber(upper)) return std::nullopt;
    return upper;
}

std::optional<std::string> ParseLaw(std::string_view text) {
    std::string upper = UpperCase(text);
    if (upper == "A+") return upper;
    const std::optional<int> number = DigitCodeNumber(upper);
    if (!number) return std::nullopt;
    if (*number >= 10) return "A+";
    return upper;
}

std::variant<WorldInputs, std::string> ParseUwp(std::string_view word) {
    if (word.size() != kUwpLength) {
        return "a UWP has 9 characters, such as B867889-C, not " + std::to_string(word.size());
    }
    const std::string upper = UpperCase(word);
    if (upper[0] < 'A' || upper[0] > 'Z') {
        return "its first character, the starport, is " + Quoted(word[0]) + ", not a letter";
    }
    for (std::size_t at = 1; at < kUwpDashAt; ++at) {
        if (!IsDigitCode(upper[at])) {
            return "its character " + std::to_string(at + 1) + " is " + Quoted(word[at]) +
                   ", not " + std::string(kDigitCodesAccepted);
        }
    }
    if (upper[kUwpDashAt] != '-') {
        return "its eighth character is " + Quoted(word[kUwpDashAt]) + ", not '-'";
    }
    if (!IsDigitCode(upper[kUwpLength - 1])) {
        return "its tech level is " + Quoted(word[kUwpLength - 1]) + ", not " +
               std::string(kDigitCodesAccepted);
    }
    WorldInputs world;
    world.uwp = upper;
    world.population = upper.substr(4, 1);
    world.law = ParseLaw(upper.substr(6, 1)).value_or("");
    return world;
}

bool IsBlankOrComment(std::string_view line) {
    const std::string_view trimmed = Trimmed(line);
    return trimmed.empty() || trimmed.front() == '#';
}

std::optional<FoundUwp> FindUwp(std::string_view line) {
    std::size_t start = line.find_first_not_of(kWhitespace);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(kWhitespace, start), line.size());
        const std::string_view word = line.substr(start, end - start);
        // Only a word shaped like a UWP can be one; the others are passed over without the cost
        // of composing why they are not.
        if (LooksLikeUwp(word)) {
            auto parsed = ParseUwp(word);
            if (auto* world = std::get_if<WorldInputs>(&parsed)) {
                return FoundUwp{start, std::move(*world)};
            }
        }
        start = line.find_first_not_of(kWhitespace, end);
    }
    return std::nullopt;
}

std::string NoUwpReason(std::string_view text) {
    std::size_t start = text.find_first_not_of(kWhitespace);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kWhitespace, start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (LooksLikeUwp(word)) {
            if (auto parsed = ParseUwp(word); auto* reason = std::get_if<std::string>(&parsed)) {
                return "'" + std::string(word) + "' is not a UWP: " + *reason;
            }
        }
        start = text.find_first_not_of(kWhitespace, end);
    }
    return "no UWP on the line; a UWP is a word such as B867889-C";
}

std::variant<SkippedLine, WorldInputs, BadLine> ParseWorldLine(std::string_view line) {
    if (IsBlankOrComment(line)) return SkippedLine{};
    std::optional<FoundUwp> found = FindUwp(line);
    if (!found) return BadLine{NoUwpReason(line)};
    const std::string_view name = Trimmed(line.substr(0, found->at));
    if (!name.empty()) found->world.name = std::string(name);
    return std::move(found->world);
}

}  // namespace mindwell::lists
