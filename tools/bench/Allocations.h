#pragma once

#include <cstdint>

namespace kavrel {

/// How often this thread has taken memory from the heap, the libraries included.
uint64_t AllocationCount();

}  // namespace kavrel
