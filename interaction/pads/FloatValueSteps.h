// What the two value drags share: the progress bar (looked up each time, one line when the scene has
// none), the step sequence on their `UI` node, and the success burst and sound of their finish.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

class ProgressBar;
class UIInteractiveManager;

namespace pads {

// ProgressBar::Instance; logs "progressBar is null" once per `warned` when there is none.
ProgressBar* Bar(bool& warned);
// The UIInteractiveManager on the node; logs once per `warned` when there is none.
UIInteractiveManager* Steps(engine::Transform* ui, bool& warned);
// The small success at the node: the sound (and the burst, once particle bursts exist here).
void SmallSuccessAt(engine::Transform* at);

}  // namespace pads
