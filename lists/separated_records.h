// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The records of a tab- or comma-separated list, gathered from its lines: a quoted field may keep
// a record open across lines, as long as the record keeps within a cap. A record that passes the
// cap, or is still open where the list ends, is broken off: its first line is a bad line, and the
// lines after it are read afresh, as though the quote that kept them together had not been
// there, so that a stray quote costs only its own line.
//
// Reading stays linear in the list's bytes whatever its quotes: every line is copied in once, and
// whether a line keeps a quote open that a line before opened is found once for each separator
// and kept, so that a record opened again by a line read afresh takes the lines after it that
// are known to keep its quote open in one step, instead of reading them again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mindwell::lists {

// A line of the list, numbered from 1; its text is valid until the next call of the records.
struct HeldLine {
    std::uint64_t number = 0;
    std::string_view text;
};

class SeparatedRecords {
public:
    explicit SeparatedRecords(std::size_t maxRecordLength);

    // Whether a record is open: a quoted field goes on past the lines taken so far.
    bool Open() const;
    // Whether lines of a record broken off wait to be read afresh, before any line after them.
    // Never while a record is open.
    bool Queued() const;

    // The first of the lines queued, to be read afresh as any line of the list is, and given to
    // Take if it is a line of a record.
    HeldLine TakeQueued();

    // What a line does to the records: it opens one, or goes on with the one open, or is a whole
    // record; or it takes the record open past its cap.
    struct Step {
        enum class Kind { Open, Whole, Broken };
        Kind kind = Kind::Open;
        // Whole: the record's first line and its text, its lines joined by LF; Broken: the line
        // the record began on, a bad line now, the lines after it queued.
        HeldLine line;
    };
    // The next line of the list, or the line last taken from the queue, under `separator`; a
    // whole record's fields are put in `fields`.
    Step Take(HeldLine line, char separator, std::vector<std::string>& fields);
    // The record open, broken off where the list ends or a line cannot be read.
    HeldLine BreakOff();

private:
    // Lines numbered `from` to `through` keep open a quote the line before them left open.
    struct KnownOpen {
        std::uint64_t from = 1;
        std::uint64_t through = 0;
    };

    // Lets go of the lines whose text the caller no longer needs.
    void Settle();
    void Append(HeldLine line);
    // The lines queued after the record open join it, as far as its quote stays open and its cap
    // allows.
    Step JoinQueued(char separator, std::vector<std::string>& fields);
    Step Whole(char separator, std::vector<std::string>& fields);
    Step Broken();
    std::size_t LineCount() const;
    HeldLine Line(std::size_t at) const;
    // Where line `at` begins, as an offset into all the text ever held.
    std::uint64_t Begin(std::size_t at) const;
    // Where line `at` ends, as an offset into all the text ever held.
    std::uint64_t EndOf(std::size_t at) const;
    // The bytes of the record open were it to go on to line `at`.
    std::uint64_t RecordBytes(std::size_t at) const;
    KnownOpen& Known(char separator);

    std::size_t maxRecordLength_;
    // Each line held followed by LF, from the offset `base_` on.
    std::string text_;
    std::uint64_t base_ = 0;
    // The offset of each line held, from `firstHeld_` on.
    std::vector<std::uint64_t> begins_;
    std::size_t firstHeld_ = 0;
    std::uint64_t firstNumber_ = 0;  // of the first line held
    // The lines held: first `spent_` lines whose text the caller may still be using, then the
    // record open, then the lines queued, of which the first may have been taken.
    std::size_t spent_ = 0;
    std::size_t recordLines_ = 0;
    bool taken_ = false;
    std::array<KnownOpen, 2> known_{};  // under a tab, under a comma
};

}  // namespace mindwell::lists
