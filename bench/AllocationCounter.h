// Counts heap allocations so a benchmark can report how many its measured loop makes. Include it in
// exactly one source file of a benchmark program: it replaces the global operator new and delete.
#pragma once

#include <benchmark/benchmark.h>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gAllocations{0};

void* operator new(size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

// Reports the allocations per iteration made since construction as the counter "allocs/iter".
struct AllocationCounter {
    long long start = gAllocations.load();
    void Report(benchmark::State& s) {
        s.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(gAllocations.load() - start) /
                                                       static_cast<double>(s.iterations()));
    }
};
