// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_layouts.h"

#include <algorithm>

#include "world_line.h"

namespace mindwell::lists {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::size_t kHexLength = 4;

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The byte where the line's character `character` starts, or the line's length.
std::size_t ByteOfCharacter(std::string_view line, std::size_t character) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < line.size(); ++at) {
        // Continuation bytes belong to the character before them.
        if ((static_cast<unsigned char>(line[at]) & 0xC0U) == 0x80U) continue;
        if (seen++ == character) return at;
    }
    return line.size();
}

}  // namespace

bool IsName(std::string_view text, std::string_view name) {
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(),
                      [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

bool IsRuler(std::string_view line) {
    return line.find('-') != std::string_view::npos &&
           line.find_first_not_of(" \t-") == std::string_view::npos;
}

bool HasWord(std::string_view text, std::string_view name) {
    std::size_t start = text.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kBlanks, start), text.size());
        if (IsName(text.substr(start, end - start), name)) return true;
        start = text.find_first_not_of(kBlanks, end);
    }
    return false;
}

std::optional<FieldPlaces> ColumnPlaces(std::string_view header, std::string_view ruler) {
    FieldPlaces places;
    bool uwp = false;
    std::size_t begin = ruler.find('-');
    while (begin != std::string_view::npos) {
        std::size_t end = ruler.find_first_not_of('-', begin);
        const bool last = ruler.find('-', end) == std::string_view::npos;
        const FieldPlaces::Span span{begin, last ? std::string_view::npos : end};
        const std::string_view name = ColumnText(header, FieldPlaces::Span{begin, end});
        if (!places.hex && HasWord(name, "Hex")) places.hex = span;
        if (!places.name && HasWord(name, "Name")) places.name = span;
        if (HasWord(name, "UWP")) {
            places.uwp = span;
            uwp = true;
        }
        begin = last ? std::string_view::npos : ruler.find('-', end);
    }
    if (!uwp) return std::nullopt;
    return places;
}

std::string_view ColumnText(std::string_view line, FieldPlaces::Span span) {
    const std::size_t begin = ByteOfCharacter(line, span.begin);
    if (span.end == std::string_view::npos) return line.substr(begin);
    const std::size_t end = begin + ByteOfCharacter(line.substr(begin), span.end - span.begin);
    return line.substr(begin, end - begin);
}

void SplitAtTabs(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return;
        start = tab + 1;
    }
}

std::optional<FieldPlaces> TabPlaces(const std::vector<std::string_view>& header) {
    if (header.size() < 2) return std::nullopt;
    FieldPlaces places;
    bool uwp = false;
    for (std::size_t at = 0; at < header.size(); ++at) {
        const std::string_view name = header[at];
        const FieldPlaces::Span span{at, at + 1};
        if (!places.hex && HasWord(name, "Hex")) places.hex = span;
        if (!places.name && HasWord(name, "Name")) places.name = span;
        if (HasWord(name, "UWP")) {
            places.uwp = span;
            uwp = true;
        }
    }
    if (!uwp) return std::nullopt;
    return places;
}

std::string_view TabField(const std::vector<std::string_view>& fields,
                          std::optional<FieldPlaces::Span> place) {
    if (!place || place->begin >= fields.size()) return {};
    return Trimmed(fields[place->begin]);
}

std::optional<std::size_t> HexBefore(std::string_view text) {
    const std::size_t end = text.find_last_not_of(kBlanks);
    if (end == std::string_view::npos || end + 1 < kHexLength) return std::nullopt;
    const std::size_t begin = end + 1 - kHexLength;
    const std::string_view hex = text.substr(begin, kHexLength);
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    if (begin > 0 && kBlanks.find(text[begin - 1]) == std::string_view::npos) return std::nullopt;
    return begin;
}

}  // namespace mindwell::lists
