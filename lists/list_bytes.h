// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a world list's bytes come from, a run at a time: a stream (a file, standard input; see
// stream_bytes.h) or text already in memory, such as what the page was given.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace mindwell::lists {

// The list cannot be read on, and why, such as "Is a directory".
struct ListReadError {
    std::string reason;
};

class ListBytes {
public:
    ListBytes() = default;
    ListBytes(const ListBytes&) = delete;
    ListBytes& operator=(const ListBytes&) = delete;
    virtual ~ListBytes() = default;

    // Up to `size` bytes (at least one asked for) into `buffer`: waits for one, then takes those
    // at hand without waiting for more; 0 at the end of the list. Throws ListReadError.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

class TextBytes final : public ListBytes {
public:
    explicit TextBytes(std::string_view text) : text_(text) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t taken = std::min(size, text_.size());
        std::memcpy(buffer, text_.data(), taken);
        text_.remove_prefix(taken);
        return taken;
    }

private:
    std::string_view text_;
};

}  // namespace mindwell::lists
