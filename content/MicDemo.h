// The microphone sample: the UseMicrophone test panel (Start, End and Play buttons, the device text
// and a level text the MicLevelMeter refreshes while recording) beside a living face (pupils that
// look at the finger, blinking eyelids, a breathing head) under a drifting cloud. The game program's
// fake microphone "Sample mic" hears what the script's "mic" lines set. On the 1920 x 1080 screen the
// buttons sit at pixels (260, 390) Start, (480, 390) End and (700, 390) Play; the face is centred at
// (1440, 520).
#pragma once

namespace content {

// Registers the scene "MicDemo".
void RegisterMicDemo();

}  // namespace content
