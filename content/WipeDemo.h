// The sample wipe step: a picture of coloured shapes under a grey dirt layer that the player wipes
// away with a sponge. The sponge follows the finger from a press on it (the step sequence
// "SpongeSteps"); every move over the dirt wipes a disc of radius 60 pixels, the progress bar at the
// top fills with the wiped share, and at 95 % the dirt vanishes, "小成功" plays, the bar hides and
// reward stars fly to the mark in the top-right corner. On the 1920 x 1080 screen the sponge rests at
// pixel (1720, 120) and the dirt covers pixels 360..1559 by 190..889.
#pragma once

namespace content {

// Registers the scene "WipeDemo", its star template and its sound groups.
void RegisterWipeDemo();

}  // namespace content
