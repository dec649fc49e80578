// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON value on one line, written as it is built: the writer places the commas, braces and
// brackets, and nlohmann-json writes every string value, quoted and escaped. Member names are
// the program's own words, which need no escaping, and are written as they are.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace mindwell::runs {

class JsonLine {
public:
    // Starts a new line, keeping the buffer of the last.
    void Clear();
    const std::string& Text() const { return text_; }

    // An object as an element of an array, or the line's own object.
    void BeginObject();
    void BeginObject(std::string_view name);
    void EndObject();
    void BeginArray(std::string_view name);
    void EndArray();

    // Text that is not UTF-8 has its bad bytes replaced.
    void Member(std::string_view name, std::string_view text);
    void NullMember(std::string_view name);
    template <std::integral Integer>
    void Member(std::string_view name, Integer number) {
        Name(name);
        std::array<char, 24> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
        text_.append(digits.data(), written.ptr);
    }

private:
    // A comma unless the value is the first of its object or array, then the member's name.
    void Name(std::string_view name);
    void Separate();
    void String(std::string_view text);

    std::string text_;
    bool first_ = true;
};

}  // namespace mindwell::runs
