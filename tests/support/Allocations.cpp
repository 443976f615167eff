#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t count = 0;

}  // namespace

uint64_t kavrel::AllocationCount() { return count; }

#ifdef __SANITIZE_ADDRESS__

// Replacing the operators would blind the sanitizer to mismatched deletes; it has a hook of its own.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++count; }

#else

void* operator new(size_t size) {
    ++count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
