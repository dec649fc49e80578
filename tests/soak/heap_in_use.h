// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes the program has allocated and not yet freed, from whichever allocator is in charge.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own interface; GCC's runtime has it but ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace mindwell {

inline std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's allocator replaces malloc's, which would then report nothing.
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks, such as a long text's buffer, are mapped on their own and counted apart.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace mindwell
