// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a world list, read one at a time with a cap on their length, so that any input,
// even one line without end, needs the same small memory: a line is given as too long as soon
// as it passes the cap, and the rest of it is skipped when the next line is asked for. LF,
// CR LF and CR alone each end a line. A byte-order mark before the first line says how the list is
// written: UTF-8 (the mark skipped), or UTF-16 in either byte order, whose lines are given as
// UTF-8; without a mark the bytes are given as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace mindwell::lists {

// A world line is a name, a hex and a UWP, or a row of a sector file: a few words.
inline constexpr std::size_t kMaxWorldLineLength = 4096;

struct WorldListLine {
    std::uint64_t number = 0;  // from 1
    std::string_view text;     // without its line end; valid until the next line is read
    // Longer than the cap: skipped to its end without being kept, and `text` is empty.
    bool tooLong = false;
    // Why the list could not be read on: the last line given, with `text` empty and the number
    // of the line under way, or 0 when none was.
    std::optional<std::string> readError;
};

class WorldListReader {
public:
    explicit WorldListReader(std::istream& list, std::size_t maxLineLength = kMaxWorldLineLength);

    // The next line; nothing once the list has ended or could not be read.
    std::optional<WorldListLine> Next();

private:
    std::optional<WorldListLine> ReadLine();
    void SkipRestOfLine();
    enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

    // Consumes a byte-order mark; the bytes of a UTF-8 one begun but not finished stay in
    // `pending_`, to be read as text.
    void TakeByteOrderMark();
    // The next byte of the line's UTF-8 (or of the list as it is), or eof.
    std::streambuf::int_type NextByte();
    std::streambuf::int_type PeekByte();
    // Decodes the next UTF-16 character into `pending_`; false at the end of the list.
    bool DecodeUtf16();
    std::streambuf::int_type NextUtf16Unit();

    std::streambuf& list_;
    std::size_t maxLineLength_;
    Encoding encoding_ = Encoding::Bytes;
    std::string pending_;  // bytes decoded or taken ahead of the line being read
    std::size_t pendingAt_ = 0;
    std::string line_;
    std::uint64_t number_ = 0;
    bool skipping_ = false;  // the last line was too long: the rest of it is still to come
    bool failed_ = false;
};

}  // namespace mindwell::lists
