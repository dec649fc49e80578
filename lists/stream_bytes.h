// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A world list read from a stream, such as a file or standard input, through its buffer.
#pragma once

#include <istream>

#include "list_bytes.h"

namespace mindwell::lists {

class StreamBytes final : public ListBytes {
public:
    explicit StreamBytes(std::istream& stream) : stream_(*stream.rdbuf()) {}

    // A failed read of the system's, which the standard library's file buffers throw as
    // std::ios_base::failure, is thrown as ListReadError.
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::streambuf& stream_;
};

}  // namespace mindwell::lists
