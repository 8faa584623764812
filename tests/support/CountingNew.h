// Counts the allocations of a test program by replacing the global operator new (the plain and the
// nothrow forms, so that every delete meets its own allocator). Include it in one source file of the
// test program; count while `g_counting` is set.
#pragma once

// GCC, optimising, inlines these replacements and then takes the free() in operator delete for a
// mismatch with operator new; the pair is matched (both go through malloc and free).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace testsupport {
inline size_t g_allocations = 0;
inline bool g_counting = false;
}  // namespace testsupport

void* operator new(std::size_t n) {
    if (testsupport::g_counting) ++testsupport::g_allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort's buffer).
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (testsupport::g_counting) ++testsupport::g_allocations;
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
