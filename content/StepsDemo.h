// The sample step-sequence scene "StepsDemo" on the 1920 x 1080 screen: a meadow under a sky with a
// step card in it (at pixel 960, 780). The card's interactive step sequence plays by itself, one
// step after another, while the progress bar at the top fills a twelfth per step (the log shows
// "StepsPanel: step <k>/12 <step>"):
//   wait 0.5 s; a message rolls the ball along its path (2 s, back to its start); wait; a pop sound;
//   the frog starts jumping on the spot; wait; a scale step; the balloon starts to float; wait;
//   the sunset plays (the sky glows, night falls and lifts, the sun turns a full circle, setting
//   behind the meadow); wait 4.5 s; the cloud fades out.
// At about 9.3 s the sequence finishes ("StepsPanel: finished", "Progress bar at 1"): the success
// sound "xiaochenggong", a star burst on the card for 5 s, and three reward stars flying into the
// box at the top right, whose star shows 2 s later. A press on the card while no step runs shakes
// it with "错误音"; one while a step runs does nothing.
#pragma once

namespace content {

// Registers the scene "StepsDemo", its templates ("Particle/Star", the reward star) and its sound
// groups.
void RegisterStepsDemo();

}  // namespace content
