// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "separated_fields.h"

#include <cstddef>

namespace mindwell::lists {

bool SplitFields(std::string_view record, char separator, std::vector<std::string>& fields) {
    std::size_t count = 0;
    std::size_t at = 0;
    while (true) {
        if (fields.size() == count) fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        std::size_t quote = at;
        while (quote < record.size() && record[quote] == ' ' && separator != ' ') ++quote;
        if (quote < record.size() && record[quote] == '"') {
            at = quote + 1;
            while (true) {
                const std::size_t close = record.find('"', at);
                if (close == std::string_view::npos) {
                    field.append(record.substr(at));
                    fields.resize(count);
                    return false;
                }
                field.append(record.substr(at, close - at));
                at = close + 1;
                if (at == record.size() || record[at] != '"') break;
                field += '"';
                ++at;
            }
        }
        const std::size_t end = record.find(separator, at);
        field.append(record.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    fields.resize(count);
    return true;
}

}  // namespace mindwell::lists
