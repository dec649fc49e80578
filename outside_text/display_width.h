// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How many columns of a terminal text takes, so that aligned columns stay aligned whatever a
// name holds: a combining mark takes none, a CJK character or most emoji two, any other one.
#pragma once

#include <cstddef>
#include <string_view>

namespace mindwell {

// The columns UTF-8 text takes; a byte that starts no character takes one.
std::size_t DisplayWidth(std::string_view text);

// The longest start of `text` that takes at most `columns` columns, never parting a letter from
// the marks that combine with it.
std::string_view WithinColumns(std::string_view text, std::size_t columns);

// The byte where the first character at or past column `column` starts (the text's length where
// none does): a wide character across the column stays before it, and a mark with its letter.
std::size_t ByteOfColumn(std::string_view text, std::size_t column);

}  // namespace mindwell
