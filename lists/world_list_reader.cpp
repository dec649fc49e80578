// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_reader.h"

#include <ios>

namespace mindwell::lists {
namespace {

using Traits = std::streambuf::traits_type;
using IntType = std::streambuf::int_type;

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

bool IsEof(IntType c) {
    return Traits::eq_int_type(c, Traits::eof());
}

void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (c < 0x80) {
        out += byte(c);
    } else if (c < 0x800) {
        out += byte(0xC0U | (c >> 6U));
        out += byte(0x80U | (c & 0x3FU));
    } else if (c < 0x10000) {
        out += byte(0xE0U | (c >> 12U));
        out += byte(0x80U | ((c >> 6U) & 0x3FU));
        out += byte(0x80U | (c & 0x3FU));
    } else {
        out += byte(0xF0U | (c >> 18U));
        out += byte(0x80U | ((c >> 12U) & 0x3FU));
        out += byte(0x80U | ((c >> 6U) & 0x3FU));
        out += byte(0x80U | (c & 0x3FU));
    }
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

IntType WorldListReader::NextUtf16Unit() {
    const IntType first = list_.sbumpc();
    if (IsEof(first)) return first;
    const IntType second = list_.sbumpc();
    // A last byte without its pair is a character that cannot be read.
    if (IsEof(second)) return static_cast<IntType>(kReplacement);
    return encoding_ == Encoding::Utf16LittleEndian ? (second << 8) | first : (first << 8) | second;
}

bool WorldListReader::DecodeUtf16() {
    pending_.clear();
    pendingAt_ = 0;
    IntType unit = NextUtf16Unit();
    if (IsEof(unit)) return false;
    auto c = static_cast<char32_t>(unit);
    if (IsHighSurrogate(c)) {
        // A high surrogate pairs with the low one after it; either alone cannot be read.
        const IntType next = NextUtf16Unit();
        if (!IsEof(next) && IsLowSurrogate(static_cast<char32_t>(next))) {
            c = 0x10000 + ((c - 0xD800) << 10U) + (static_cast<char32_t>(next) - 0xDC00);
            AppendUtf8(pending_, c);
            return true;
        }
        AppendUtf8(pending_, kReplacement);
        if (!IsEof(next)) {
            const auto after = static_cast<char32_t>(next);
            AppendUtf8(pending_,
                       IsLowSurrogate(after) || IsHighSurrogate(after) ? kReplacement : after);
        }
        return true;
    }
    AppendUtf8(pending_, IsLowSurrogate(c) ? kReplacement : c);
    return true;
}

IntType WorldListReader::PeekByte() {
    if (pendingAt_ < pending_.size()) return Traits::to_int_type(pending_[pendingAt_]);
    if (encoding_ == Encoding::Bytes) return list_.sgetc();
    if (!DecodeUtf16()) return Traits::eof();
    return Traits::to_int_type(pending_[pendingAt_]);
}

IntType WorldListReader::NextByte() {
    if (pendingAt_ < pending_.size()) return Traits::to_int_type(pending_[pendingAt_++]);
    if (encoding_ == Encoding::Bytes) return list_.sbumpc();
    if (!DecodeUtf16()) return Traits::eof();
    return Traits::to_int_type(pending_[pendingAt_++]);
}

void WorldListReader::SkipRestOfLine() {
    IntType c = NextByte();
    while (!IsEof(c) && c != '\n' && c != '\r') c = NextByte();
    if (c == '\r' && PeekByte() == '\n') NextByte();
}

std::optional<WorldListLine> WorldListReader::ReadLine() {
    if (skipping_) {
        SkipRestOfLine();
        skipping_ = false;
    }
    line_.clear();
    if (number_ == 0) TakeByteOrderMark();
    IntType c = NextByte();
    if (IsEof(c)) return std::nullopt;
    ++number_;
    while (!IsEof(c) && c != '\n' && c != '\r') {
        if (line_.size() == maxLineLength_) {
            skipping_ = true;
            return WorldListLine{number_, {}, true, std::nullopt};
        }
        line_.push_back(Traits::to_char_type(c));
        c = NextByte();
    }
    if (c == '\r' && PeekByte() == '\n') NextByte();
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
