// The drop animations shared by the rubbish bins and the shelf places of the cleaning stations.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemAnimLauncher;
class ProgressBar;

namespace goodsdrop {
constexpr float kToOpening = 0.2f;
constexpr float kFall = 1.0f;
constexpr float kSnap = 0.2f;
constexpr float kReport = 1.0f;  // after the snap

// A good dropped on a bin: busy for good, no hits, its own sorting off, into `slot`, to `startPos` in
// 0.2 s, then to `endPos` in 1 s (with "扔进垃圾箱" at the bottom when `sound`); `counted` runs 1.2 s
// after the drop.
void FallIntoBin(DragItemAnimLauncher* bin, engine::GameObject* good, engine::Transform* slot,
                 engine::Transform* startPos, engine::Transform* endPos, bool sound, engine::Action<> counted);
// A good dropped on its shelf place: busy for good, no hits, its own sorting on, beside the place
// and onto it in 0.2 s; small success there 0.2 s after the drop, `report` 1.2 s after it.
void SnapToPlace(DragItemAnimLauncher* place, engine::GameObject* good, engine::Action<> report);
// The shared progress bar, or nothing with one line naming who asked.
ProgressBar* Bar(const char* who);
}  // namespace goodsdrop
