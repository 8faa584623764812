// The sample button screen "ButtonsDemo" on a camera canvas: an "Ok" button with the press bounce,
// sound "ok", a small burst and a floating "Great!"; three choice buttons "A", "B", "C" of group
// "Group1" ("B" chosen at the start, "click_btn" at each choice); the folding menu (the "Settings"
// button opens "Map", "Home" and "Cancel" below it; "Cancel" or a press outside the menu's column
// folds it, logging "touch" for a press inside the column and "unTouch" for one outside); three list
// buttons that move the highlight behind the one pressed; a gift that pops in at 1 s; and the notch
// strip along the top, kept across scenes, which shows on long portrait screens (game --screen 1080
// 2340).
//
// On the 1920 x 1080 screen the buttons are at pixel "Ok" (360, 840), "A" (810, 840), "B" (1060, 840),
// "C" (1310, 840), "List 1" (360, 540), "List 2" (610, 540), "List 3" (860, 540), "Settings"
// (1610, 890); open, "Map" (1610, 690), "Home" (1610, 490), "Cancel" (1610, 290); the menu's column
// spans pixels 1450..1770 by 190..990; the gift sits at (610, 240).
#pragma once

namespace content {

// Registers the scene "ButtonsDemo", its templates (the burst, the floating word, the highlight
// "ItemSelectEffectBGPrefab") and its sound groups.
void RegisterButtonsDemo();

}  // namespace content
