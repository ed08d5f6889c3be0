#pragma once
#include <cstdint>

namespace vel {

// Heap allocations made by the calling thread since it started. The program
// links a counting operator new, so the bench mode and the tests can show that
// steady play allocates nothing; the audio driver's threads are not counted.
std::uint64_t AllocationCount();

}  // namespace vel
