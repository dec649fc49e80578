// SPDX-FileCopyrightText: 2026 The Mindwell developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed atomics keep the count exact across threads without ordering any other memory.
std::atomic<long> allocations{0};

}  // namespace

long AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

// Replaces the global operator new; a zero-byte request asks malloc for one byte so each call gets
// a distinct non-null pointer, and failure throws.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Both deletes use free because this operator new allocates with malloc.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
