// Heap use of this test program, as seen by operator new and delete (which AllocationProbe.cpp
// replaces for the whole program): the bytes held now, the most held at once and the largest single
// allocation since the last Reset. Memory that libraries take with malloc is not seen.
#pragma once

#include <cstddef>

namespace iotest {

struct AllocationProbe {
    static void Reset();  // the peak starts again from what is held now; the largest from 0
    static size_t held();
    static size_t peak();
    static size_t largest();
};

}  // namespace iotest
