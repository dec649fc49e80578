// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_reader.h"

#include <algorithm>
#include <ios>

namespace mindwell::lists {
namespace {

using Traits = std::streambuf::traits_type;
using IntType = std::streambuf::int_type;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;
// Bytes taken from the list ahead of the line being read, at most: those it holds already.
constexpr std::streamsize kReadAhead = 4096;

bool IsEof(IntType c) {
    return Traits::eq_int_type(c, Traits::eof());
}

// Writes the character's UTF-8 at `out`, which has room for four bytes; gives how many.
std::size_t WriteUtf8(char* out, char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        out[0] = byte(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = byte(0xC0U | (c >> 6U));
        out[1] = byte(0x80U | (c & 0x3FU));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = byte(0xE0U | (c >> 12U));
        out[1] = byte(0x80U | ((c >> 6U) & 0x3FU));
        out[2] = byte(0x80U | (c & 0x3FU));
        return 3;
    }
    out[0] = byte(0xF0U | (c >> 18U));
    out[1] = byte(0x80U | ((c >> 12U) & 0x3FU));
    out[2] = byte(0x80U | ((c >> 6U) & 0x3FU));
    out[3] = byte(0x80U | (c & 0x3FU));
    return 4;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

WorldListReader::WorldListReader(std::istream& list, std::size_t maxLineLength)
    : list_(*list.rdbuf()), maxLineLength_(maxLineLength) {
    line_.reserve(maxLineLength);
    pending_.reserve(kReadAhead + 8);
    raw_.reserve(kReadAhead + 8);
}

void WorldListReader::TakeByteOrderMark() {
    const IntType first = list_.sgetc();
    if (first == 0xFF || first == 0xFE) {
        pending_.push_back(Traits::to_char_type(list_.sbumpc()));
        const IntType second = list_.sgetc();
        if (first == 0xFF && second == 0xFE) {
            encoding_ = Encoding::Utf16LittleEndian;
        } else if (first == 0xFE && second == 0xFF) {
            encoding_ = Encoding::Utf16BigEndian;
        } else {
            return;
        }
        list_.sbumpc();
        pending_.clear();
        return;
    }
    for (const char expected : kUtf8ByteOrderMark) {
        if (list_.sgetc() != Traits::to_int_type(expected)) return;
        pending_.push_back(Traits::to_char_type(list_.sbumpc()));
    }
    pending_.clear();
}

char32_t WorldListReader::Utf16Unit(std::size_t at) const {
    const auto first = static_cast<unsigned char>(raw_[at]);
    const auto second = static_cast<unsigned char>(raw_[at + 1]);
    return encoding_ == Encoding::Utf16LittleEndian ? (char32_t{second} << 8U) | first
                                                    : (char32_t{first} << 8U) | second;
}

void WorldListReader::DecodeRaw() {
    // Written in place: each unit gives three bytes of UTF-8 at most, a pair four.
    const std::size_t had = pending_.size();
    pending_.resize(had + raw_.size() / 2 * 3);
    std::size_t out = had;
    std::size_t at = 0;
    const auto put = [&](char32_t c) { out += WriteUtf8(pending_.data() + out, c); };
    // ASCII, most of any list, in a loop of its own.
    const std::size_t low = encoding_ == Encoding::Utf16LittleEndian ? 0 : 1;
    const auto isAscii = [&](std::size_t unit) {
        return raw_[unit + 1 - low] == '\0' && static_cast<unsigned char>(raw_[unit + low]) < 0x80U;
    };
    while (at + 2 <= raw_.size()) {
        while (at + 2 <= raw_.size() && isAscii(at)) {
            pending_[out++] = raw_[at + low];
            at += 2;
        }
        if (at + 2 > raw_.size()) break;
        const char32_t unit = Utf16Unit(at);
        if (IsHighSurrogate(unit)) {
            // It pairs with the low surrogate after it, which may not have been read yet.
            if (at + 4 > raw_.size()) break;
            const char32_t next = Utf16Unit(at + 2);
            if (IsLowSurrogate(next)) {
                put(0x10000 + ((unit - 0xD800) << 10U) + (next - 0xDC00));
                at += 4;
            } else {
                put(kReplacement);
                at += 2;
            }
        } else {
            put(IsLowSurrogate(unit) ? kReplacement : unit);
            at += 2;
        }
    }
    pending_.resize(out);
    raw_.erase(0, at);
}

bool WorldListReader::DecodeUtf16() {
    // Bytes as for a list read as it is, decoded a run at a time: a call a character would cost
    // more than the rest of the reading.
    while (pending_.empty()) {
        const IntType first = list_.sbumpc();
        if (IsEof(first)) {
            // What is left cannot be read: a surrogate without its pair, a byte without its own.
            if (raw_.empty()) return false;
            const std::size_t unreadable = (raw_.size() >= 2 ? 1 : 0) + raw_.size() % 2;
            pending_.resize(unreadable * 3);
            for (std::size_t count = 0; count < unreadable; ++count) {
                WriteUtf8(pending_.data() + count * 3, kReplacement);
            }
            raw_.clear();
            return true;
        }
        raw_.push_back(Traits::to_char_type(first));
        const std::streamsize ready = list_.in_avail();
        if (ready > 0) {
            const std::size_t had = raw_.size();
            const std::streamsize wanted = std::min<std::streamsize>(ready, kReadAhead);
            raw_.resize(had + static_cast<std::size_t>(wanted));
            const std::streamsize got = list_.sgetn(raw_.data() + had, wanted);
            raw_.resize(had + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
        }
        DecodeRaw();
    }
    return true;
}

bool WorldListReader::Refill() {
    pending_.clear();
    pendingAt_ = 0;
    if (encoding_ != Encoding::Bytes) return DecodeUtf16();
    const IntType first = list_.sbumpc();
    if (IsEof(first)) return false;
    pending_.push_back(Traits::to_char_type(first));
    const std::streamsize ready = list_.in_avail();
    if (ready > 0) {
        const std::streamsize wanted = std::min<std::streamsize>(ready, kReadAhead);
        pending_.resize(1 + static_cast<std::size_t>(wanted));
        const std::streamsize got = list_.sgetn(pending_.data() + 1, wanted);
        pending_.resize(1 + static_cast<std::size_t>(std::max<std::streamsize>(got, 0)));
    }
    return true;
}

std::size_t WorldListReader::LineEnd() const {
    const std::size_t size = pending_.size();
    for (std::size_t at = pendingAt_; at < size; ++at) {
        if (pending_[at] == '\n' || pending_[at] == '\r') return at;
    }
    return size;
}

void WorldListReader::TakeLineEnd() {
    const char end = pending_[pendingAt_++];
    if (end != '\r') return;
    if (pendingAt_ == pending_.size() && !Refill()) return;
    if (pending_[pendingAt_] == '\n') ++pendingAt_;
}

void WorldListReader::SkipRestOfLine() {
    while (true) {
        if (pendingAt_ == pending_.size() && !Refill()) return;
        pendingAt_ = LineEnd();
        if (pendingAt_ < pending_.size()) break;
    }
    TakeLineEnd();
}

std::optional<WorldListLine> WorldListReader::ReadLine() {
    if (skipping_) {
        SkipRestOfLine();
        skipping_ = false;
    }
    line_.clear();
    if (number_ == 0) TakeByteOrderMark();
    if (pendingAt_ == pending_.size() && !Refill()) return std::nullopt;
    ++number_;
    while (true) {
        const std::size_t end = LineEnd();
        if (line_.size() + (end - pendingAt_) > maxLineLength_) {
            // Said at once; the rest of the line is skipped when the next one is asked for.
            pendingAt_ = end;
            skipping_ = true;
            return WorldListLine{number_, {}, true, std::nullopt};
        }
        line_.append(pending_, pendingAt_, end - pendingAt_);
        pendingAt_ = end;
        if (end < pending_.size()) break;
        if (!Refill()) return WorldListLine{number_, line_, false, std::nullopt};
    }
    TakeLineEnd();
    return WorldListLine{number_, line_, false, std::nullopt};
}

std::optional<WorldListLine> WorldListReader::Next() {
    if (failed_) return std::nullopt;
    const std::uint64_t before = number_;
    try {
        return ReadLine();
    } catch (const std::ios_base::failure& failure) {
        // The standard library's file buffers throw when the system's read fails.
        failed_ = true;
        const bool lineUnderWay = number_ != before || skipping_;
        return WorldListLine{lineUnderWay ? number_ : 0,
                             {},
                             false,
                             failure.code() ? failure.code().message() : failure.what()};
    }
}

}  // namespace mindwell::lists
