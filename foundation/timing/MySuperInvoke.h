// The game's front of delayed calls, on the engine's delayed-invocation package. Delays are scaled
// game seconds. Every action given to Run is wrapped in a guard: an error it raises is logged
// "MySuperInvoke:" + its text and goes no further. A refused delay (negative) is logged
// "MySuperInvoke2:" + the refusal and nothing is scheduled.
//
// Bind an action to the object it works on (engine::Action<>::Owned(this, ...) or
// engine::Action<>::Method(this, &X::M)): when that object is gone by the time the call falls due
// (a scene change, a reload), the call is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

class MySuperInvoke {
public:
    static void Run(float delay, engine::Action<> action);
    static void Run(engine::Action<> action, float delay);
    static void Run(float delay, std::string_view tag, engine::Action<> action);
    // Cancels every pending call carrying one of the tags; untagged calls stay.
    static void Kill(const std::vector<std::string>& tags);
    // Cancels every pending call, tagged or not.
    static void KillAll();
    // Runs the action on the next frame, without the guard.
    static void SkipFrame(engine::Action<> action);
    // Makes the scheduler when none exists (kept across scene loads when the flag is true).
    static void Init(bool dontDestroyOnLoad);
};
