// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "separated_records.h"

#include <algorithm>

#include "separated_fields.h"

namespace mindwell::lists {

SeparatedRecords::SeparatedRecords(std::size_t maxRecordLength)
    : maxRecordLength_(maxRecordLength) {}

bool SeparatedRecords::Open() const {
    return recordLines_ > 0;
}

bool SeparatedRecords::Queued() const {
    return LineCount() > spent_ + recordLines_ + (taken_ ? 1 : 0);
}

HeldLine SeparatedRecords::TakeQueued() {
    Settle();
    taken_ = true;
    return Line(spent_ + recordLines_);
}

SeparatedRecords::Step SeparatedRecords::Take(HeldLine line, char separator,
                                              std::vector<std::string>& fields) {
    // The line taken from the queue is held already, and comes first once the spent lines go.
    const bool held = taken_ && line.number == firstNumber_ + spent_ + recordLines_;
    if (held) taken_ = false;
    Settle();
    if (Open()) {
        Append(line);
        return JoinQueued(separator, fields);
    }
    const HeldLine fresh = held ? Line(0) : line;
    if (SplitFields(fresh.text, separator, fields)) {
        if (held) spent_ = 1;
        return {Step::Kind::Whole, fresh};
    }
    if (!held) Append(line);
    recordLines_ = 1;
    return JoinQueued(separator, fields);
}

HeldLine SeparatedRecords::BreakOff() {
    Settle();
    return Broken().line;
}

void SeparatedRecords::Settle() {
    // A line taken and not given back was read as no record's.
    if (taken_) ++spent_;
    taken_ = false;
    if (spent_ == 0) return;
    const std::uint64_t kept = spent_ < LineCount() ? Begin(spent_) : base_ + text_.size();
    firstHeld_ += spent_;
    firstNumber_ += spent_;
    spent_ = 0;
    // What is let go of is erased once it is most of what is kept, so that each byte and line is
    // moved a bounded number of times.
    if (firstHeld_ > begins_.size() / 2) {
        begins_.erase(begins_.begin(), begins_.begin() + static_cast<std::ptrdiff_t>(firstHeld_));
        firstHeld_ = 0;
    }
    if (kept - base_ > text_.size() / 2) {
        text_.erase(0, static_cast<std::size_t>(kept - base_));
        base_ = kept;
    }
}

void SeparatedRecords::Append(HeldLine line) {
    if (LineCount() == 0) firstNumber_ = line.number;
    begins_.push_back(base_ + text_.size());
    text_.append(line.text);
    text_ += '\n';
}

SeparatedRecords::Step SeparatedRecords::JoinQueued(char separator,
                                                    std::vector<std::string>& fields) {
    KnownOpen& known = Known(separator);
    while (spent_ + recordLines_ < LineCount()) {
        const std::size_t next = spent_ + recordLines_;
        const std::uint64_t number = firstNumber_ + next;
        if (known.from <= number && number <= known.through) {
            // They join without being read again. Each kept the quote open within the cap of a
            // record that began no later than this one, so they keep within this one's too.
            recordLines_ +=
                std::min(LineCount() - next, static_cast<std::size_t>(known.through - number + 1));
            continue;
        }
        ++recordLines_;
        if (RecordBytes(next) > maxRecordLength_) return Broken();
        if (!KeepsQuoteOpen(Line(next).text, separator)) return Whole(separator, fields);
        if (known.through + 1 == number) {
            known.through = number;
        } else {
            known = {number, number};
        }
    }
    return {Step::Kind::Open, {}};
}

SeparatedRecords::Step SeparatedRecords::Whole(char separator, std::vector<std::string>& fields) {
    const std::uint64_t begin = Begin(spent_);
    const std::uint64_t end = EndOf(spent_ + recordLines_ - 1);
    const HeldLine record{firstNumber_ + spent_,
                          std::string_view(text_).substr(static_cast<std::size_t>(begin - base_),
                                                         static_cast<std::size_t>(end - begin))};
    SplitFields(record.text, separator, fields);
    spent_ += recordLines_;
    recordLines_ = 0;
    return {Step::Kind::Whole, record};
}

SeparatedRecords::Step SeparatedRecords::Broken() {
    const HeldLine first = Line(spent_);
    ++spent_;
    recordLines_ = 0;
    return {Step::Kind::Broken, first};
}

std::size_t SeparatedRecords::LineCount() const {
    return begins_.size() - firstHeld_;
}

std::uint64_t SeparatedRecords::Begin(std::size_t at) const {
    return begins_[firstHeld_ + at];
}

HeldLine SeparatedRecords::Line(std::size_t at) const {
    const std::uint64_t begin = Begin(at);
    return {firstNumber_ + at,
            std::string_view(text_).substr(static_cast<std::size_t>(begin - base_),
                                           static_cast<std::size_t>(EndOf(at) - begin))};
}

std::uint64_t SeparatedRecords::EndOf(std::size_t at) const {
    return (at + 1 < LineCount() ? Begin(at + 1) : base_ + text_.size()) - 1;
}

std::uint64_t SeparatedRecords::RecordBytes(std::size_t at) const {
    return EndOf(at) - Begin(spent_);
}

SeparatedRecords::KnownOpen& SeparatedRecords::Known(char separator) {
    return known_[separator == '\t' ? 0 : 1];
}

}  // namespace mindwell::lists
