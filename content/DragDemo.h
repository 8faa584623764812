// The sample drag scene "DragDemo" on the 1920 x 1080 screen (pixels from the lower-left corner):
// - a drag item resting at (360, 340) carried to two targets in order, (960, 790) and (1560, 340),
//   each playing a 1 s animation ("DragDemo: <target> animation", then "... animation done"); with
//   no target left it goes home and finishes ("DragDemo: finEvent") and its reward stars fly;
// - on its way, at (660, 565), a gate found by a trigger check at the item: "DragDemo: DragItem
//   entered Gate" and "DragDemo: DragItem left Gate";
// - a sponge resting at (960, 150) that rubs the stain at (1560, 790) away: 1.5 s of rubbing fill
//   the progress bar at the top ("Progress bar at 0.25" ... "Progress bar at 1"), then the sponge
//   goes home and finishes ("DragDemo: Sponge finEvent").
#pragma once

namespace content {

// Registers the scene "DragDemo", its star template and its sound groups.
void RegisterDragDemo();

}  // namespace content
