// The sample "CraftDemo": a build puzzle (a house of six piece kinds from a list, the operating arm,
// a start area on the ground and a bin) whose next button leads, through the puzzle's finish
// message, to a ribbon cut with the scissors along four points, and then to a framing panel over a
// figure with a hat slot: the hat dropped on it, a swipe zooming the picture, "Photo" writing
// "Photo.png". The building is stored, so the next run shows it back.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

namespace content {

// One point of the ribbon: reaching it lets the scissors go on at once and reports the point
// (`finEvent`), the last one starting the cut.
class CraftDemoRibbonPoint : public DragItemAnimLauncher {
    ENGINE_COMPONENT(CraftDemoRibbonPoint, DragItemAnimLauncher)
public:
    CraftDemoRibbonPoint() = default;
    CraftDemoRibbonPoint(const CraftDemoRibbonPoint&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
};

void RegisterCraftDemo();

}  // namespace content
