// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a world list, read one at a time with a cap on their length, so that any input,
// even one line without end, needs the same small memory: a line is given as too long as soon
// as it passes the cap, and the rest of it is skipped when the next line is asked for. LF,
// CR LF and CR alone each end a line. A byte-order mark before the first line says how the list is
// written: UTF-8 (the mark skipped), or UTF-16 in either byte order, whose lines are given as
// UTF-8. Without a mark the list is UTF-8 unless its first character beyond ASCII is not, as in a
// file an older editor saved: then it is Windows-1252 (of which Latin-1 is nearly all), given as
// UTF-8. A NUL character is in no list of worlds: the list is binary and read no further.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "list_bytes.h"

namespace mindwell::lists {

// A world line is a name, a hex and a UWP, or a row of a sector file: a few words.
inline constexpr std::size_t kMaxWorldLineLength = 4096;

struct WorldListLine {
    enum class Kind {
        Text,
        // Longer than the cap: skipped to its end without being kept.
        TooLong,
        // Holds a NUL character: the last line given.
        Binary,
        // The list could not be read on, and `readError` says why: the last line given, numbered
        // as the line under way, or 0 when none was.
        Unreadable,
    };
    std::uint64_t number = 0;  // from 1
    std::string_view text;     // without its line end, empty unless Text; valid until the next
                               // line is read
    Kind kind = Kind::Text;
    std::string readError;
};

class WorldListReader {
public:
    explicit WorldListReader(ListBytes& list, std::size_t maxLineLength = kMaxWorldLineLength);

    // The next line; nothing once the list has ended or could not be read.
    std::optional<WorldListLine> Next();

private:
    std::optional<WorldListLine> ReadLine();
    // False when the line ended at a NUL.
    bool SkipRestOfLine();
    // Undecided until a byte-order mark or the first character beyond ASCII.
    enum class Encoding { Undecided, Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

    // Makes `input_` hold bytes not yet taken; false at the end of the list.
    bool FillInput();
    // The next byte of the list, not taken, or -1 at its end.
    int PeekInput();
    // Consumes a byte-order mark; the bytes of a UTF-8 one begun but not finished stay in
    // `pending_`, to be read as text.
    void TakeByteOrderMark();
    // Once `pending_` is used up: the next bytes, as UTF-8 or as they are; false at the end of
    // the list.
    bool Refill();
    // Decides an undecided encoding from `pending_`'s first byte beyond ASCII, and gives
    // `pending_` as UTF-8 from Windows-1252 once it is that.
    void DecodeEightBit();
    // Where the next line end or NUL in `pending_` is, or its size.
    std::size_t LineEnd() const;
    // Whether the line ended at `pendingAt_` ended at a NUL: the list read no further.
    bool AtNul() const;
    // Consumes the line end at `pendingAt_`: CR, LF, or CR LF.
    void TakeLineEnd();
    // Decodes the next UTF-16 characters into `pending_`, which is empty; false at the end of
    // the list.
    bool DecodeUtf16();
    // Decodes what `raw_` holds of whole characters into `pending_`, keeping the rest.
    void DecodeRaw();
    char32_t Utf16Unit(std::size_t at) const;

    ListBytes& list_;
    std::string input_;  // bytes of the list as read, from `inputAt_` not yet taken
    std::size_t inputAt_ = 0;
    std::size_t maxLineLength_;
    Encoding encoding_ = Encoding::Undecided;
    std::string pending_;  // bytes taken (UTF-16 decoded) ahead of the line being read
    std::size_t pendingAt_ = 0;
    std::string raw_;  // UTF-16 bytes read but not yet decoded
    std::string line_;
    std::uint64_t number_ = 0;
    bool skipping_ = false;  // the last line was too long: the rest of it is still to come
    bool ended_ = false;     // by a NUL or a failed read
};

}  // namespace mindwell::lists
