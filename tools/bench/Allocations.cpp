/*
 * Counts heap requests by defining malloc, calloc and realloc in front of glibc's own, or through
 * the sanitizer's hook.
 */
#include "tools/bench/Allocations.h"

#include <cstddef>

namespace {

// One per thread, so counting needs no lock.
thread_local uint64_t count = 0;

}  // namespace

uint64_t kavrel::AllocationCount() { return count; }

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer is the allocator here, and has a hook for this.
void __sanitizer_malloc_hook(const volatile void*, size_t) { ++count; }

#else

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t items, size_t size);
void* __libc_realloc(void* memory, size_t size);

// Counted before the call, so a request that fails counts too.
void* malloc(size_t size) noexcept { return ++count, __libc_malloc(size); }
void* calloc(size_t items, size_t size) noexcept { return ++count, __libc_calloc(items, size); }
void* realloc(void* memory, size_t size) noexcept { return ++count, __libc_realloc(memory, size); }

#endif
}
