// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "separated_fields.h"

#include <cstddef>

namespace mindwell::lists {
namespace {

// The fields of `record`, gathered into `fields` unless it is null, the record beginning inside a
// quoted field when `insideQuotes`; false when a quoted field is open at its end. One reading of
// the quotes for both a whole record and a line going on with one.
bool Split(std::string_view record, char separator, bool insideQuotes,
           std::vector<std::string>* fields) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        std::string* field = nullptr;
        if (fields != nullptr) {
            if (fields->size() == count) fields->emplace_back();
            field = &(*fields)[count];
            field->clear();
        }
        ++count;
        const auto keep = [field](std::string_view text) {
            if (field != nullptr) field->append(text);
        };
        std::size_t quote = at;
        while (!insideQuotes && quote < record.size() && record[quote] == ' ' && separator != ' ')
            ++quote;
        if (insideQuotes || (quote < record.size() && record[quote] == '"')) {
            at = insideQuotes ? 0 : quote + 1;
            insideQuotes = false;
            while (true) {
                const std::size_t close = record.find('"', at);
                if (close == std::string_view::npos) {
                    keep(record.substr(at));
                    if (fields != nullptr) fields->resize(count);
                    return false;
                }
                keep(record.substr(at, close - at));
                at = close + 1;
                if (at == record.size() || record[at] != '"') break;
                keep("\"");
                ++at;
            }
        }
        const std::size_t end = record.find(separator, at);
        keep(record.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    if (fields != nullptr) fields->resize(count);
    return true;
}

}  // namespace

bool SplitFields(std::string_view record, char separator, std::vector<std::string>& fields) {
    return Split(record, separator, false, &fields);
}

bool KeepsQuoteOpen(std::string_view line, char separator) {
    return !Split(line, separator, true, nullptr);
}

bool SeparatesOutsideQuotes(std::string_view line, char separator) {
    bool fieldStart = true;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (fieldStart && c == ' ') continue;
        if (fieldStart && c == '"') {
            // To the closing quote; a doubled quote is one inside the field.
            for (++at; at < line.size(); ++at) {
                if (line[at] != '"') continue;
                if (at + 1 < line.size() && line[at + 1] == '"') {
                    ++at;
                    continue;
                }
                break;
            }
            fieldStart = false;
            continue;
        }
        if (c == separator) return true;
        fieldStart = c == '\t' || c == ',';
    }
    return false;
}

}  // namespace mindwell::lists
