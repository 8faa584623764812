// What the guide components share: the pointer-held test, the double spring of a node, the rate
// key and the missing-collaborator line.
#pragma once

#include "engine/core/GameObject.h"

namespace guides {

inline constexpr const char* kRateKey = "Guide";
inline constexpr float kRate = 3.0f;  // seconds between two hints of one component

// Mouse button 0, which also reports a touch.
bool PointerHeld();
// A 0.5 s punch of the node's scale by 0.2, and another 0.5 s later if the button is still up then.
void SpringTwice(const engine::Behaviour* owner, engine::Transform* node);
// The rate limit of the component under "Guide".
bool RateAllows(const engine::Component* owner);
// "Dragitem is null" on the error log.
void LogMissing();

}  // namespace guides
