// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_reader.h"

namespace mindwell::cli {
namespace {

using Traits = std::streambuf::traits_type;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// The cap is reserved once; because kept lines never exceed it, line_ never reallocates.
WorldListReader::WorldListReader(std::istream& list, std::size_t maxLineLength)
    : list_(*list.rdbuf()), maxLineLength_(maxLineLength) {
    line_.reserve(maxLineLength);
}

// Mark bytes are consumed only while they match. A full mark leaves line_ empty; a partial one
// stays in line_ as the start of the first line.
void WorldListReader::TakeByteOrderMark() {
    for (const char expected : kByteOrderMark) {
        if (list_.sgetc() != Traits::to_int_type(expected)) return;
        line_.push_back(Traits::to_char_type(list_.sbumpc()));
    }
    line_.clear();
}

std::optional<WorldListLine> WorldListReader::Next() {
    line_.clear();
    if (number_ == 0) TakeByteOrderMark();
    Traits::int_type c = list_.sbumpc();
    // End of input with nothing kept ends the list; a partial mark followed by the end still makes
    // a line.
    if (Traits::eq_int_type(c, Traits::eof()) && line_.empty()) return std::nullopt;
    ++number_;
    bool tooLong = false;
    // Past the cap, bytes are still consumed up to the line end but dropped.
    while (!Traits::eq_int_type(c, Traits::eof()) && c != '\n' && c != '\r') {
        if (line_.size() < maxLineLength_) {
            line_.push_back(Traits::to_char_type(c));
        } else {
            tooLong = true;
        }
        c = list_.sbumpc();
    }
    // A CR followed by LF is one line end; the LF is taken now so it does not give an empty line
    // on the next call.
    if (c == '\r' && list_.sgetc() == '\n') list_.sbumpc();
    if (tooLong) return WorldListLine{number_, {}, true};
    return WorldListLine{number_, line_, false};
}

}  // namespace mindwell::cli
