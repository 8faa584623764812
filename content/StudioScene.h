// The make-up and costume studio "LV4": a make-up screen (eye colour "tongkong" and hair "toufa",
// two items each and a "clear"; the finish button after both are chosen), a black cover, a costume
// screen whose eye and hair variants follow the make-up ("yifu": two dresses), then the place's end
// by the game's rule. Two make-up screens (looks 0-2 and 3-4) and two costume screens filling the
// five looks.
#pragma once

namespace content {

void BuildStudioScene();
void RegisterStudioSounds();

}  // namespace content
