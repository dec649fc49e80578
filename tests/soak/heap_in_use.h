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
    return mallinfo2().uordblks;
#endif
}

}  // namespace mindwell
