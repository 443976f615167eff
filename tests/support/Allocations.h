#pragma once

#include <cstdint>

namespace kavrel {

/// How often this thread has called `operator new`.
uint64_t AllocationCount();

}  // namespace kavrel
