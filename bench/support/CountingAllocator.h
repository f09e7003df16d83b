#pragma once
#include <cstdint>

namespace ck::bench {

// Heap allocations made through any form of operator new since the last reset, on all threads.
// Linking CountingAllocator.cpp replaces the global operator new and delete, so every benchmark
// can check that its hot loop allocates nothing.
uint64_t AllocCount();
void ResetAllocCount();

}  // namespace ck::bench
