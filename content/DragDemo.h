// The sample drag step: one drag item, two targets each playing a 1 s animation when the item
// reaches them (in order), and the item's reward mark once it is home and finished. The scene
// "DragDemo" logs "DragDemo: <target> animation" at each target and "DragDemo: finEvent" at the
// finish. On the 1920 x 1080 screen the item rests at pixel (360, 340), the first target is at
// (960, 790) and the second at (1560, 340).
#pragma once

namespace content {

// Registers the scene "DragDemo", its star template and its sound groups.
void RegisterDragDemo();

}  // namespace content
