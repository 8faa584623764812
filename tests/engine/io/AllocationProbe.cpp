/*
 * Routes the replaced forms of operator new and delete through Allocate and Release, which keep
 * three shared atomic counters that AllocationProbe reads and resets. Both sides must agree on the
 * header in front of each block.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> gHeld{0}, gPeak{0}, gLargest{0};

// Each block carries its size in front of it, so a delete without a size can subtract it.
constexpr size_t kHeader = alignof(std::max_align_t);

// Raises the value without a lock. A failed exchange reloads seen, so the loop ends once candidate
// is stored or another thread has stored at least as much.
void RaiseTo(std::atomic<size_t>& value, size_t candidate) {
    size_t seen = value.load(std::memory_order_relaxed);
    while (candidate > seen && !value.compare_exchange_weak(seen, candidate, std::memory_order_relaxed)) {
    }
}

void* Allocate(size_t n) {
    void* block = std::malloc(n + kHeader);
    if (!block) throw std::bad_alloc();
    *static_cast<size_t*>(block) = n;
    // fetch_add returns the old total, so n is added again: 100 held plus 50 gives a candidate of
    // 150.
    RaiseTo(gPeak, gHeld.fetch_add(n, std::memory_order_relaxed) + n);
    RaiseTo(gLargest, n);
    return static_cast<char*>(block) + kHeader;
}

void Release(void* p) noexcept {
    // Deleting null is legal and has no header to read.
    if (!p) return;
    void* block = static_cast<char*>(p) - kHeader;
    gHeld.fetch_sub(*static_cast<size_t*>(block), std::memory_order_relaxed);
    std::free(block);
}
}  // namespace

void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace iotest {
void AllocationProbe::Reset() {
    gPeak = gHeld.load();
    gLargest = 0;
}
size_t AllocationProbe::held() { return gHeld; }
size_t AllocationProbe::peak() { return gPeak; }
size_t AllocationProbe::largest() { return gLargest; }
}  // namespace iotest
