// The sample painting scene "PaintSave": a 600 x 400 white canvas picture to paint with a brush in
// red or blue, star stickers placed on it and a frame around it, all three kept across runs.
//
// On the 1920 x 1080 screen the picture covers pixels 660..1259 by 400..799 (its pixel (x, y) is
// the screen pixel (660 + x, 400 + y)); the brush rests at (200, 600); the buttons "Next brush",
// "Star", "Frame" and "Save" sit at (420, 140), (780, 140), (1140, 140) and (1500, 140). At start the
// scene loads the picture, the stickers and the frame's visibility, then the painter plays.
#pragma once

namespace content {

// Registers the scene "PaintSave", its sticker template "PaintSave/Star" and its sound group.
void RegisterPaintSave();

}  // namespace content
