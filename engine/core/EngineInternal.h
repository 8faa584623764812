// Engine-internal helpers shared by the engine's own source files: the guard around calls into game
// code and the depth counters that decide when destroyed memory may be freed.
#pragma once

#include <exception>

#include "engine/core/Event.h"  // detail::CallbackScope, detail::LogCallbackException

namespace engine::detail {

// Passes of the per-frame lists nest (a hook can run a pass of another list); destroyed memory is
// freed only when no pass is running.
struct PassGuard {
    int& depth;
    explicit PassGuard(int& d) : depth(d) { ++depth; }
    ~PassGuard() { --depth; }
};

}  // namespace engine::detail

#define ENGINE_GUARD(where, stmt)                                   \
    try {                                                           \
        ::engine::detail::CallbackScope callbackScope__;            \
        stmt;                                                       \
    } catch (const std::exception& e__) {                           \
        ::engine::detail::LogCallbackException(where, &e__);        \
    } catch (...) {                                                 \
        ::engine::detail::LogCallbackException(where, nullptr);     \
    }
