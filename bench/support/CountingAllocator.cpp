#include "support/CountingAllocator.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace ck::bench {
namespace {

std::atomic<uint64_t> allocations{0};

// CK_ALLOC_TRACE=N prints the call stacks of the first N allocations between a reset and the next
// read of the count (the measured loop) to stderr, to find what allocates; resolve the "(+0x...)" offsets
// with addr2line.
std::atomic<long> traceLeft{0};
std::atomic<bool> tracing{false};
thread_local bool inTrace = false;

void Trace(std::size_t size) {
    if (inTrace || traceLeft.load(std::memory_order_relaxed) <= 0) return;
    inTrace = true;  // backtrace may allocate the first time it runs
    traceLeft.fetch_sub(1, std::memory_order_relaxed);
    void* frames[48];
    const int n = backtrace(frames, 48);
    char line[64];
    const int len = std::snprintf(line, sizeof line, "-- allocation of %zu bytes\n", size);
    if (len > 0) (void)!write(STDERR_FILENO, line, static_cast<size_t>(len));
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    inTrace = false;
}

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed)) Trace(size);
    if (size == 0) size = 1;  // new must return a unique pointer even for zero bytes
    for (;;) {
        void* p = nullptr;
        if (alignment <= alignof(std::max_align_t)) {
            p = std::malloc(size);
        } else {
            // aligned_alloc wants the size to be a multiple of the alignment.
            p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
        }
        if (p) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) return nullptr;
        handler();
    }
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    void* p = Allocate(size, alignment);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (...) {  // a new handler may throw
        return nullptr;
    }
}

}  // namespace

uint64_t AllocCount() {
    tracing.store(false, std::memory_order_relaxed);  // the loop is over: its report is not traced
    return allocations.load(std::memory_order_relaxed);
}
void ResetAllocCount() {
    allocations.store(0, std::memory_order_relaxed);
    if (const char* n = std::getenv("CK_ALLOC_TRACE")) {
        traceLeft.store(std::atol(n), std::memory_order_relaxed);
        tracing.store(true, std::memory_order_relaxed);
    }
}

}  // namespace ck::bench

using ck::bench::AllocateNoThrow;
using ck::bench::AllocateOrThrow;
constexpr std::size_t kDefaultAlign = alignof(std::max_align_t);

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, kDefaultAlign);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, kDefaultAlign);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, kDefaultAlign);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, kDefaultAlign);
}
void* operator new(std::size_t size, std::align_val_t al) {
    return AllocateOrThrow(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al) {
    return AllocateOrThrow(size, static_cast<std::size_t>(al));
}
void* operator new(std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, static_cast<std::size_t>(al));
}
void* operator new[](std::size_t size, std::align_val_t al, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, static_cast<std::size_t>(al));
}

// malloc and aligned_alloc memory are both released with free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
