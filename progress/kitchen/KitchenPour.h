// What the kitchen target animations and pourers share: seating a brought drag item in a slot, the
// fly-in item above a pourer, and pouring the children of one node onto another, staggered.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"

class DragItem;
class DragItemAnimLauncher;
class ItemFlyInOut;

namespace kitchen {

constexpr float kSeatTime = 0.2f;
constexpr float kPieceFlyTime = 0.5f;

// The target-animation pattern: the hint ends, the item lets pointer hits through and is frozen, its
// own canvas overrides sorting (or not), and it is re-parented to the slot and moved to its origin
// (and turned to zero when `rotate`) in 0.2 s. Gives the item's drag item (may be empty).
engine::Ref<DragItem> SeatItem(DragItemAnimLauncher* anim, engine::GameObject* item, engine::Transform* slot,
                               bool overrideSorting, bool rotate);

// The fly-in item among the ancestors of the component's object, or nullptr.
ItemFlyInOut* FlyInAbove(const engine::Component* c);

// The stagger of n pieces over a pour of `playingTime`: (playingTime - 0.5) / n, never below 0.
float PieceStagger(float playingTime, int n);

// Each child of `from` flies (world space, 0.5 s) to `to` plus a random offset of up to `offset` in
// x and y, child i after stagger x i seconds, and becomes a child of `to` when it lands. `lastLanded`
// runs when the last one lands.
void PourChildren(engine::Transform* from, engine::Transform* to, float offset, float stagger,
                  std::function<void()> lastLanded = {});

}  // namespace kitchen
