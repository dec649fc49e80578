// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_layouts.h"

#include <algorithm>

#include "display_width.h"
#include "formula_guard.h"
#include "text_rules.h"
#include "world_line.h"

namespace mindwell::lists {
namespace {

// An older listing, or a spreadsheet that took a hex for a number, may leave out its leading zero.
constexpr std::size_t kShortestHex = 3;
constexpr std::size_t kLongestHex = 4;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The byte where the line's column `column` starts, or the line's length: columns as a
// terminal shows them, wide characters two and combining marks none, as an aligned file is made.
std::size_t ByteOfColumn(std::string_view line, std::size_t column) {
    // Where every byte before it is ASCII, columns are bytes: the usual case, tested in one pass
    // without a branch a byte.
    const std::size_t prefix = std::min(column, line.size());
    unsigned bits = 0;
    for (std::size_t at = 0; at < prefix; ++at) bits |= static_cast<unsigned char>(line[at]);
    if ((bits & 0x80U) == 0) return prefix;
    return mindwell::ByteOfColumn(line, column);
}

}  // namespace

bool IsName(std::string_view text, std::string_view name) {
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(),
                      [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

bool IsRuler(std::string_view line) {
    return line.find('-') != std::string_view::npos &&
           std::all_of(line.begin(), line.end(), [](char c) { return c == '-' || IsBlank(c); });
}

bool HasWord(std::string_view text, std::string_view name) {
    for (std::size_t start = 0; start < text.size();) {
        if (IsBlank(text[start])) {
            ++start;
            continue;
        }
        const auto end = static_cast<std::size_t>(
            std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), IsBlank) -
            text.begin());
        if (IsName(text.substr(start, end - start), name)) return true;
        start = end;
    }
    return false;
}

bool NamesColumn(std::string_view header, std::string_view name) {
    const std::string_view trimmed = Trimmed(header);
    const auto firstWordEnd = std::find_if_not(trimmed.begin(), trimmed.end(), IsLetterOrDigit);
    return IsName(trimmed.substr(0, static_cast<std::size_t>(firstWordEnd - trimmed.begin())),
                  name) ||
           HasWord(header, name);
}

namespace {

// Where the words of `text` start, in characters.
std::vector<std::size_t> WordStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t character = 0;
    bool inWord = false;
    for (const char c : text) {
        if (!StartsCharacter(c)) continue;
        if (!IsBlank(c) && !inWord) starts.push_back(character);
        inWord = !IsBlank(c);
        ++character;
    }
    return starts;
}

// The columns' places, each named by the header's text over its span.
std::optional<FieldPlaces> NamedPlaces(std::string_view header,
                                       const std::vector<FieldPlaces::Span>& spans) {
    FieldPlaces places;
    bool uwp = false;
    for (const FieldPlaces::Span& span : spans) {
        const std::string_view name = ColumnText(header, span);
        if (!places.hex && NamesColumn(name, "Hex")) places.hex = span;
        if (!places.name && NamesColumn(name, "Name")) places.name = span;
        if (NamesColumn(name, "UWP")) {
            places.uwp = span;
            uwp = true;
        }
    }
    if (!uwp) return std::nullopt;
    return places;
}

}  // namespace

std::optional<FieldPlaces> ColumnPlaces(std::string_view header, std::string_view ruler) {
    std::vector<FieldPlaces::Span> spans;
    for (std::size_t begin = ruler.find('-'); begin != std::string_view::npos;) {
        const std::size_t end = std::min(ruler.find_first_not_of('-', begin), ruler.size());
        spans.push_back({begin, end});
        begin = ruler.find('-', end);
    }
    if (spans.empty()) return std::nullopt;
    // The ruler is ASCII: its length is in characters, as the header's word starts are.
    for (const std::size_t start : WordStarts(header)) {
        if (start >= ruler.size()) {
            spans.back().end = start;
            spans.push_back({start, 0});
        }
    }
    spans.back().end = std::string_view::npos;
    return NamedPlaces(header, spans);
}

std::string_view ColumnText(std::string_view line, FieldPlaces::Span span) {
    const std::size_t begin = ByteOfColumn(line, span.begin);
    if (span.end == std::string_view::npos) return line.substr(begin);
    const std::size_t end = ByteOfColumn(line, span.end);
    return line.substr(begin, end - begin);
}

std::optional<FieldPlaces> SeparatedPlaces(const std::vector<std::string>& header) {
    if (header.size() < 2) return std::nullopt;
    FieldPlaces places;
    bool uwp = false;
    for (std::size_t at = 0; at < header.size(); ++at) {
        const std::string_view name = header[at];
        const FieldPlaces::Span span{at, at + 1};
        const bool hex = NamesColumn(name, "Hex");
        const bool named = NamesColumn(name, "Name");
        if (!places.hex && hex) places.hex = span;
        if (!places.name && named) places.name = span;
        if (NamesColumn(name, "UWP")) {
            if (hex || named) return std::nullopt;
            places.uwp = span;
            uwp = true;
        }
    }
    if (!uwp) return std::nullopt;
    return places;
}

std::string_view SeparatedField(const std::vector<std::string>& fields,
                                std::optional<FieldPlaces::Span> place) {
    if (!place || place->begin >= fields.size()) return {};
    return fields[place->begin];
}

std::optional<std::string> TableText(std::string_view field) {
    // Blanks after the guard are the text's own.
    const std::string_view text = WithoutFormulaGuard(Trimmed(field));
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

std::optional<std::string> TableHex(std::string_view field) {
    std::optional<std::string> hex = TableText(field);
    if (hex && hex->size() == kShortestHex && std::all_of(hex->begin(), hex->end(), IsDigit)) {
        hex->insert(0, 1, '0');
    }
    return hex;
}

std::optional<std::size_t> HexBefore(std::string_view text) {
    const auto end = std::find_if_not(text.rbegin(), text.rend(), IsBlank);
    const auto start = std::find_if(end, text.rend(), IsBlank);
    const auto begin = static_cast<std::size_t>(text.rend() - start);
    const std::string_view hex = text.substr(begin, static_cast<std::size_t>(start - end));
    if (hex.size() < kShortestHex || hex.size() > kLongestHex ||
        !std::all_of(hex.begin(), hex.end(), IsDigit)) {
        return std::nullopt;
    }
    return begin;
}

}  // namespace mindwell::lists
