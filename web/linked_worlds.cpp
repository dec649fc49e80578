// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "linked_worlds.h"

#include <algorithm>
#include <array>
#include <variant>

#include "outside_text.h"
#include "world_line.h"

namespace mindwell {
namespace {

using lists::WorldInputs;

// The line every link text opens with: LinkedWorldsText starts from it, and ReadLinkedWorlds
// refuses any text that does not begin with it.
constexpr std::string_view kFirstLine = "Hex\tName\tUWP\n";

// Uppercase only, so AppendField writes uppercase digits and ReadField refuses lowercase ones:
// "\xe9" is a bad escape.
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// find gives npos for a character that is not a digit, so this one value marks both a wrong digit
// and a missing one.
constexpr std::size_t kNotHex = std::string_view::npos;

// An absent field writes nothing, so it reads back as absent, just as an empty one does.
void AppendField(std::string& text, const std::optional<std::string>& field) {
    if (!field) return;
    for (std::string_view rest = *field; !rest.empty();) {
        const std::size_t length = FirstUtf8Character(rest).length;
        // A length of 0 means the next byte starts no UTF-8 character; that byte is then taken
        // alone, so the loop still moves on.
        const std::string_view character = rest.substr(0, std::max<std::size_t>(length, 1));
        rest.remove_prefix(character.size());
        // A byte outside UTF-8 as \xXX: the page's texts are UTF-8, and the byte itself must
        // come back.
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(character.front());
            // A lone byte 0xE9 is written "\xE9": 0xE9 >> 4 is 14 ('E'), and 0xE9 & 0xF is 9.
            text.append("\\x").append(1, kHexDigits[byte >> 4U]).append(1, kHexDigits[byte & 0xFU]);
            continue;
        }
        // Only the first byte is compared, and a multi-byte character starts at 0x80 or above, so
        // it falls to default. Escaping tab and LF keeps fields and lines apart for ReadWorld.
        switch (character.front()) {
            case '\\':
                text += "\\\\";
                break;
            case '\t':
                text += "\\t";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            default:
                text += character;
        }
    }
}

// A field with its escapes undone, nothing for an empty one, or false for a bad escape.
bool ReadField(std::string_view field, std::optional<std::string>& read) {
    read.reset();
    if (field.empty()) return true;
    std::string text;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] != '\\') {
            text += field[at];
            continue;
        }
        // A backslash that ends the field is a bad escape.
        if (++at == field.size()) return false;
        switch (field[at]) {
            case '\\':
                text += '\\';
                break;
            case 't':
                text += '\t';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 'x': {
                // Two hex digits, the byte they write.
                const std::string_view digits = field.substr(at + 1, 2);
                // Fewer than two characters after 'x' count as not hex, so "\x4" at the end of a
                // field fails.
                const std::size_t high = digits.empty() ? kNotHex : kHexDigits.find(digits[0]);
                const std::size_t low = digits.size() < 2 ? kNotHex : kHexDigits.find(digits[1]);
                if (high == kNotHex || low == kNotHex) return false;
                text += static_cast<char>((high << 4U) | low);
                // Steps over the two digits; the loop's ++at then moves past the second one.
                at += 2;
                break;
            }
            default:
                return false;
        }
    }
    read = std::move(text);
    return true;
}

// The world on one line, or nothing when the line is not one LinkedWorldsText wrote.
std::optional<WorldInputs> ReadWorld(std::string_view line) {
    std::array<std::string_view, 3> fields;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const std::size_t tab = line.find('\t');
        // The first two fields must end at a tab and the third must not, so a line with a missing
        // tab or an extra tab is refused.
        if ((tab == std::string_view::npos) != (index == fields.size() - 1)) return std::nullopt;
        fields[index] = line.substr(0, tab);
        line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
    }
    std::optional<std::string> hex;
    std::optional<std::string> name;
    std::optional<std::string> uwp;
    if (!ReadField(fields[0], hex) || !ReadField(fields[1], name) || !ReadField(fields[2], uwp) ||
        !uwp) {
        return std::nullopt;
    }
    auto parsed = lists::ParseUwp(*uwp);
    auto* world = std::get_if<WorldInputs>(&parsed);
    // The UWP must be given and must parse back to exactly the text the line holds, so a UWP that
    // ParseUwp would write another way is refused.
    if (world == nullptr || world->uwp != uwp) return std::nullopt;
    world->hex = std::move(hex);
    world->name = std::move(name);
    return std::move(*world);
}

}  // namespace

LinkedWorldsText::LinkedWorldsText() : text_(kFirstLine) {}

void LinkedWorldsText::Add(const WorldInputs& world) {
    AppendField(text_, world.hex);
    text_ += '\t';
    AppendField(text_, world.name);
    text_ += '\t';
    AppendField(text_, world.uwp);
    text_ += '\n';
}

std::optional<std::vector<WorldInputs>> ReadLinkedWorlds(std::string_view text,
                                                         std::size_t maxWorlds) {
    if (!text.starts_with(kFirstLine)) return std::nullopt;
    text.remove_prefix(kFirstLine.size());
    std::vector<WorldInputs> worlds;
    // Reading stops once maxWorlds + 1 worlds are read, so the caller learns that a link is over
    // the limit without reading or checking the rest.
    while (!text.empty() && worlds.size() <= maxWorlds) {
        const std::size_t end = text.find('\n');
        // Every line, the last included, must end in LF, as Add writes it. One bad line refuses
        // the whole text; the header alone gives an empty list.
        if (end == std::string_view::npos) return std::nullopt;
        auto world = ReadWorld(text.substr(0, end));
        if (!world) return std::nullopt;
        worlds.push_back(std::move(*world));
        text.remove_prefix(end + 1);
    }
    return worlds;
}

}  // namespace mindwell
