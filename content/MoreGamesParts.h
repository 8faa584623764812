// The parts of the store start scenes that lead to the maker's other apps: the animated corner, the
// more-games button and its list view, the back key with the exit dialog, the customer-service
// panel, a Google-only badge and the brand display; overseas also the rating prompt, a rate button
// and the single more-games button. Screen pixels of the taps (1920 x 1080):
//   corner tiles 140 140, 260 140, 380 140; "More games" 1720 960; "Service" 200 960 (its "X" 1360 740);
//   list view "X" 1700 940; exit dialog "Stay" 610 310, "More games" (overseas) 960 310, "Quit" 1310 310;
//   rating prompt "Rate" 810 390, "Later" 1110 390; rate button 1720 140; single button 1720 300.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace content {

void AddMoreGamesParts(engine::Transform* canvas, engine::GameObject* startCanvas, bool overseas);

// The rate prompt: fades in on every fourth load of its scene until the player rates.
void AddRatePrompt(engine::Transform* canvas);

}  // namespace content
