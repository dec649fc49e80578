// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "world_list_reader.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mindwell::lists {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;
// Bytes read from the list at most at once, ahead of the line being read.
constexpr std::size_t kReadAhead = 4096;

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

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves out are read as
// the C1 controls of the same number, as Windows itself reads them.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : char32_t{byte};
}

// Whether the bytes, from a byte beyond ASCII, begin a UTF-8 character; one cut short by the end
// of what has been read counts, its lead and continuation bytes being what UTF-8 would have.
bool BeginsUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return false;
    }
    for (std::size_t at = 1; at < length && at < bytes.size(); ++at) {
        if ((static_cast<unsigned char>(bytes[at]) & 0xC0U) != 0x80U) return false;
    }
    return true;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

WorldListReader::WorldListReader(ListBytes& list, std::size_t maxLineLength)
    : list_(list), maxLineLength_(maxLineLength) {
    line_.reserve(maxLineLength);
    input_.reserve(kReadAhead);
    pending_.reserve(kReadAhead + 8);
    raw_.reserve(kReadAhead + 8);
}

bool WorldListReader::FillInput() {
    if (inputAt_ < input_.size()) return true;
    input_.resize(kReadAhead);
    input_.resize(list_.Read(input_.data(), input_.size()));
    inputAt_ = 0;
    return !input_.empty();
}

int WorldListReader::PeekInput() {
    return FillInput() ? static_cast<unsigned char>(input_[inputAt_]) : -1;
}

void WorldListReader::TakeByteOrderMark() {
    const int first = PeekInput();
    if (first == 0xFF || first == 0xFE) {
        pending_.push_back(input_[inputAt_++]);
        const int second = PeekInput();
        if (first == 0xFF && second == 0xFE) {
            encoding_ = Encoding::Utf16LittleEndian;
        } else if (first == 0xFE && second == 0xFF) {
            encoding_ = Encoding::Utf16BigEndian;
        } else {
            DecodeEightBit();
            return;
        }
        ++inputAt_;
        pending_.clear();
        return;
    }
    for (const char expected : kUtf8ByteOrderMark) {
        if (PeekInput() != static_cast<unsigned char>(expected)) {
            DecodeEightBit();
            return;
        }
        pending_.push_back(input_[inputAt_++]);
    }
    pending_.clear();
    encoding_ = Encoding::Utf8;
}

void WorldListReader::DecodeEightBit() {
    if (encoding_ == Encoding::Undecided) {
        const std::string_view taken = std::string_view(pending_).substr(pendingAt_);
        const auto beyondAscii = std::find_if(taken.begin(), taken.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0x80U) != 0;
        });
        if (beyondAscii == taken.end()) return;
        encoding_ = BeginsUtf8(taken.substr(static_cast<std::size_t>(beyondAscii - taken.begin())))
                        ? Encoding::Utf8
                        : Encoding::Windows1252;
    }
    if (encoding_ != Encoding::Windows1252) return;
    // Each byte gives three bytes of UTF-8 at most; raw_, unused in this encoding, holds them.
    raw_.resize((pending_.size() - pendingAt_) * 3);
    std::size_t out = 0;
    for (std::size_t at = pendingAt_; at < pending_.size(); ++at) {
        out +=
            WriteUtf8(raw_.data() + out, FromWindows1252(static_cast<unsigned char>(pending_[at])));
    }
    raw_.resize(out);
    std::swap(pending_, raw_);
    pendingAt_ = 0;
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
    // Decoded a run at a time: a call a character would cost more than the rest of the reading.
    while (pending_.empty()) {
        if (!FillInput()) {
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
        raw_.append(input_, inputAt_);
        inputAt_ = input_.size();
        DecodeRaw();
    }
    return true;
}

bool WorldListReader::Refill() {
    pending_.clear();
    pendingAt_ = 0;
    if (encoding_ == Encoding::Utf16LittleEndian || encoding_ == Encoding::Utf16BigEndian) {
        return DecodeUtf16();
    }
    if (!FillInput()) return false;
    // The bytes read become the line's, without a copy.
    std::swap(pending_, input_);
    pendingAt_ = inputAt_;
    input_.clear();
    inputAt_ = 0;
    DecodeEightBit();
    return true;
}

std::size_t WorldListReader::LineEnd() const {
    const std::size_t size = pending_.size();
    for (std::size_t at = pendingAt_; at < size; ++at) {
        // One comparison a byte for nearly every byte: all three are below the first character
        // of text.
        const char c = pending_[at];
        if (static_cast<unsigned char>(c) <= '\r' && (c == '\n' || c == '\r' || c == '\0'))
            return at;
    }
    return size;
}

bool WorldListReader::AtNul() const {
    return pendingAt_ < pending_.size() && pending_[pendingAt_] == '\0';
}

void WorldListReader::TakeLineEnd() {
    const char end = pending_[pendingAt_++];
    if (end != '\r') return;
    if (pendingAt_ == pending_.size() && !Refill()) return;
    if (pending_[pendingAt_] == '\n') ++pendingAt_;
}

bool WorldListReader::SkipRestOfLine() {
    while (true) {
        if (pendingAt_ == pending_.size() && !Refill()) return true;
        pendingAt_ = LineEnd();
        if (pendingAt_ < pending_.size()) break;
    }
    if (AtNul()) return false;
    TakeLineEnd();
    return true;
}

std::optional<WorldListLine> WorldListReader::ReadLine() {
    using Kind = WorldListLine::Kind;
    if (skipping_) {
        skipping_ = false;
        if (!SkipRestOfLine()) {
            ended_ = true;
            return WorldListLine{number_, {}, Kind::Binary, {}};
        }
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
            return WorldListLine{number_, {}, Kind::TooLong, {}};
        }
        line_.append(pending_, pendingAt_, end - pendingAt_);
        pendingAt_ = end;
        if (end < pending_.size()) break;
        if (!Refill()) return WorldListLine{number_, line_, Kind::Text, {}};
    }
    if (AtNul()) {
        ended_ = true;
        return WorldListLine{number_, {}, Kind::Binary, {}};
    }
    TakeLineEnd();
    return WorldListLine{number_, line_, Kind::Text, {}};
}

std::optional<WorldListLine> WorldListReader::Next() {
    if (ended_) return std::nullopt;
    const std::uint64_t before = number_;
    try {
        return ReadLine();
    } catch (const ListReadError& error) {
        ended_ = true;
        const bool lineUnderWay = number_ != before || skipping_;
        return WorldListLine{
            lineUnderWay ? number_ : 0, {}, WorldListLine::Kind::Unreadable, error.reason};
    }
}

}  // namespace mindwell::lists
