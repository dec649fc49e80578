// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "digit_codes.h"
#include "text_rules.h"

namespace mindwell::lists {
namespace {

constexpr std::string_view kDigitCodesAccepted = "a digit code (0 to 9 or A to G)";
constexpr std::size_t kUwpLength = 9;
constexpr std::size_t kUwpDashAt = 7;

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return UpperCase(c); });
    return upper;
}

bool IsDigitCode(char c) {
    return DigitCodeNumber(std::string_view(&c, 1)).has_value();
}

// A character as a message can show it: itself in quotes, or a control byte or a byte beyond
// ASCII alone as hexadecimal.
std::string Quoted(std::string_view character) {
    const char c = character.front();
    if (character.size() > 1 || (c > ' ' && c <= '~')) return "'" + std::string(character) + "'";
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%02X", static_cast<unsigned char>(c));
    return std::string("byte ") + hex.data();
}

// Where the character that starts at byte `at` ends: a character is a byte and the
// continuation bytes after it, as the columns of a list count them.
std::size_t CharacterEnd(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

// Why `character` cannot stand at `position` (from 0) of a UWP, or nothing when it can.
std::optional<std::string> WrongCharacter(std::size_t position, std::string_view character) {
    // No character of a UWP is beyond ASCII.
    const char c = character.size() == 1 ? UpperCase(character.front()) : '\0';
    if (position == 0) {
        if (c >= 'A' && c <= 'Z') return std::nullopt;
        return "its first character, the starport, is " + Quoted(character) + ", not a letter";
    }
    if (position == kUwpDashAt) {
        if (c == '-') return std::nullopt;
        return "its eighth character is " + Quoted(character) + ", not '-'";
    }
    if (IsDigitCode(c)) return std::nullopt;
    if (position == kUwpLength - 1) {
        return "its tech level is " + Quoted(character) + ", not " +
               std::string(kDigitCodesAccepted);
    }
    return "its character " + std::to_string(position + 1) + " is " + Quoted(character) + ", not " +
           std::string(kDigitCodesAccepted);
}

// Where the word at or after `from` starts, and where it ends; the start is the text's size
// when there is none.
struct WordSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};
WordSpan NextWord(std::string_view text, std::size_t from) {
    while (from < text.size() && IsBlank(text[from])) ++from;
    std::size_t end = from;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return {from, end};
}

bool LooksLikeUwp(std::string_view word) {
    return word.size() == kUwpLength && word[kUwpDashAt] == '-';
}

}  // namespace

std::string ShownLine(std::string_view line) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (!StartsCharacter(line[at])) continue;
        if (characters++ == kShownLineLength)
            return std::string(line.substr(0, at)) + "\xE2\x80\xA6";
    }
    return std::string(line);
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
    std::size_t characters = 0;
    for (std::size_t at = 0; at < word.size(); at = CharacterEnd(word, at)) ++characters;
    if (characters != kUwpLength) {
        return "a UWP has 9 characters, such as B867889-C, not " + std::to_string(characters);
    }
    std::size_t position = 0;
    for (std::size_t at = 0; at < word.size(); ++position) {
        const std::size_t end = CharacterEnd(word, at);
        if (auto wrong = WrongCharacter(position, word.substr(at, end - at))) return *wrong;
        at = end;
    }
    const std::string upper = UpperCase(word);
    WorldInputs world;
    world.uwp = upper;
    world.population = upper.substr(4, 1);
    world.law = ParseLaw(upper.substr(6, 1)).value_or("");
    return world;
}

std::optional<FoundUwp> FindUwp(std::string_view line) {
    for (WordSpan word = NextWord(line, 0); word.start < line.size();
         word = NextWord(line, word.end)) {
        const std::string_view text = line.substr(word.start, word.end - word.start);
        // Only a word shaped like a UWP can be one; the others are passed over without the cost
        // of composing why they are not.
        if (LooksLikeUwp(text)) {
            auto parsed = ParseUwp(text);
            if (auto* world = std::get_if<WorldInputs>(&parsed)) {
                return FoundUwp{word.start, std::move(*world)};
            }
        }
    }
    return std::nullopt;
}

std::string NoUwpReason(std::string_view text) {
    for (WordSpan word = NextWord(text, 0); word.start < text.size();
         word = NextWord(text, word.end)) {
        const std::string_view shaped = text.substr(word.start, word.end - word.start);
        if (LooksLikeUwp(shaped)) {
            if (auto parsed = ParseUwp(shaped); auto* reason = std::get_if<std::string>(&parsed)) {
                return "'" + std::string(shaped) + "' is not a UWP: " + *reason;
            }
        }
    }
    return "no UWP on the line; a UWP is a word such as B867889-C";
}

std::variant<SkippedLine, WorldInputs, BadLine> ParseWorldLine(std::string_view line) {
    if (IsBlankOrComment(line)) return SkippedLine{};
    std::optional<FoundUwp> found = FindUwp(line);
    if (!found) return BadLine{NoUwpReason(line), ShownLine(line)};
    found->world.name = GivenText(line.substr(0, found->at));
    return std::move(found->world);
}

}  // namespace mindwell::lists
