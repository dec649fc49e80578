// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_line.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "outside_text.h"

namespace mindwell::runs {
namespace {

// The bytes JSON escapes (quotes, backslashes, control characters), DEL, and every byte beyond
// ASCII, which must be checked for UTF-8 and for the characters below.
constexpr std::array<bool, 256> EscapedBytes() {
    std::array<bool, 256> escaped{};
    for (std::size_t code = 0; code < escaped.size(); ++code) {
        escaped[code] = code < 0x20U || code >= 0x7FU || code == '"' || code == '\\';
    }
    return escaped;
}

constexpr std::array<bool, 256> kNeedsEscaping = EscapedBytes();

bool NeedsEscaping(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return kNeedsEscaping[static_cast<unsigned char>(c)]; });
}

}  // namespace

void JsonLine::Clear() {
    text_.clear();
    first_ = true;
}

void JsonLine::BeginObject() {
    Separate();
    text_ += '{';
    first_ = true;
}

void JsonLine::BeginObject(std::string_view name) {
    Name(name);
    text_ += '{';
    first_ = true;
}

void JsonLine::EndObject() {
    text_ += '}';
    first_ = false;
}

void JsonLine::BeginArray(std::string_view name) {
    Name(name);
    text_ += '[';
    first_ = true;
}

void JsonLine::EndArray() {
    text_ += ']';
    first_ = false;
}

void JsonLine::Member(std::string_view name, std::string_view text) {
    Name(name);
    String(text);
}

void JsonLine::NullMember(std::string_view name) {
    Name(name);
    text_ += "null";
}

void JsonLine::Name(std::string_view name) {
    Separate();
    text_.append(1, '"').append(name).append("\":");
}

void JsonLine::Separate() {
    if (!first_) text_ += ',';
    first_ = false;
}

void JsonLine::String(std::string_view text) {
    // Most strings, such as every name, rating's text and roll's purpose, have nothing to escape:
    // quoting them here rather than through a serializer made for each keeps the command line's
    // JSON within ten times the core's cost per world (bench/README.md).
    if (!NeedsEscaping(text)) {
        text_.append(1, '"').append(text).append(1, '"');
        return;
    }
    // nlohmann-json escapes what JSON must; the characters JSON lets stand raw but a terminal or a
    // log viewer showing the line would obey (DEL, C1, the line separators, the bidirectional
    // controls) are escaped too, and read back as the same string. Bytes outside UTF-8, which a
    // JSON string cannot hold, are the text \xXX that every other format writes for them.
    text_ += ShownSafely(nlohmann::json(ValidUtf8(text)).dump());
}

}  // namespace mindwell::runs
