// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stream_bytes.h"

#include <algorithm>
#include <ios>

namespace mindwell::lists {

std::size_t StreamBytes::Read(char* buffer, std::size_t size) {
    using Traits = std::streambuf::traits_type;
    try {
        const Traits::int_type first = stream_.sbumpc();
        if (Traits::eq_int_type(first, Traits::eof())) return 0;
        buffer[0] = Traits::to_char_type(first);
        // What the buffer holds, or what the system says can be read without waiting.
        const std::streamsize ready = stream_.in_avail();
        if (ready <= 0 || size == 1) return 1;
        const std::streamsize wanted = std::min(ready, static_cast<std::streamsize>(size - 1));
        const std::streamsize got = stream_.sgetn(buffer + 1, wanted);
        return 1 + static_cast<std::size_t>(std::max<std::streamsize>(got, 0));
    } catch (const std::ios_base::failure& failure) {
        throw ListReadError{failure.code() ? failure.code().message() : failure.what()};
    }
}

}  // namespace mindwell::lists
