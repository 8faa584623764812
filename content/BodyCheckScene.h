// The body-check place of the sample road ("LV1"): the heroine dragged onto the scanner, the ruler and
// the scan line, the body report with three bars and the score, the coach and the ten dialogues of
// the five pairs, one bubble each, run by Lv1GameManager. Pixel places on the 1920 x 1080 screen:
// the heroine rests at 410, 420, the scanner's middle is 1110, 480, a dialogue's bubble is tapped
// anywhere, the report's close button sits at 960, 230.
#pragma once

#include "engine/core/Transform.h"

namespace content {

// Builds the place's own parts on the canvas (a camera canvas of 1920 x 1080) and its manager, started
// by "Play" 0.5 s after the scene starts.
void BuildBodyCheck(engine::Transform* canvas);

// The sound groups the body check plays.
void RegisterBodyCheckSounds();

}  // namespace content
