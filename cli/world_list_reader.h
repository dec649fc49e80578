// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a world list, read one at a time with a cap on their length, so that any input,
// even one line without end, needs the same small memory. LF, CR LF and CR alone each end a
// line, and a UTF-8 byte-order mark before the first line is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace mindwell::cli {

// A world line is a name and a UWP: a few words.
inline constexpr std::size_t kMaxWorldLineLength = 4096;

struct WorldListLine {
    std::uint64_t number = 0;  // from 1
    std::string_view text;     // without its line end; valid until the next line is read
    // Longer than the cap: skipped to its end without being kept, and `text` is empty.
    bool tooLong = false;
};

class WorldListReader {
public:
    explicit WorldListReader(std::istream& list, std::size_t maxLineLength = kMaxWorldLineLength);

    // The next line; nothing once the list has ended.
    std::optional<WorldListLine> Next();

private:
    // Consumes a byte-order mark; the bytes of one begun but not finished stay in `line_`.
    void TakeByteOrderMark();

    std::streambuf& list_;
    std::size_t maxLineLength_;
    std::string line_;
    std::uint64_t number_ = 0;
};

}  // namespace mindwell::cli
