// The sample scroll screen "ScrollDemo" on a camera canvas: a vertical list of twelve dress-up
// entries ("hat", "cap", "crown", "bow", "scarf", "tie", "glasses", "mask", "flower", "star",
// "heart", "bell") clipped to its viewport, with a scrollbar; a flick coasts and springs back at the
// ends. A sideways pull on an entry makes a copy that follows the pointer; carried onto the figure,
// the figure wears that piece (a click on an entry dresses it too). Under the figure, a three-page
// table with dots: a swipe of a page turns to the next or the previous page.
//
// The scene logs "ScrollDemo: list coasting" when a released list keeps moving, "ScrollDemo: wearing
// <piece>" when the figure's piece changes and "ScrollDemo: page <n>" at each page change.
//
// On the 1920 x 1080 screen the list spans pixels 180..540 by 120..960, entry i sits at (360,
// 895 - 130 i) while the list is at its top (the fourth, "bow", at (360, 505)); the figure spans
// 960..1260 by 610..970; the table's page spans 1010..1810 by 90..490, its dots below it.
#pragma once

namespace content {

// Registers the scene "ScrollDemo", the proxy template "双向拖动DragItem" and the demo's sounds.
void RegisterScrollDemo();

}  // namespace content
