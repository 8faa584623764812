// Follows an interactive step sequence on a progress bar and in the log: when the sequence starts
// the bar shows at 0; each step that plays is logged as "<panel>: step <k>/<count> <step object>"
// and the bar fills to the share of steps done in `fillTime`; the finish is logged as
// "<panel>: finished" with the bar at 1. Steps that end in the frame they start in are logged all
// the same, in order. A restart (the manager's Play) starts the bar at 0 again.
#pragma once

#include "engine/core/GameObject.h"

class ProgressBar;
class UIInteractiveManager;

namespace content {

class StepProgressRelay : public engine::Behaviour {
    ENGINE_COMPONENT(StepProgressRelay, engine::Behaviour)
public:
    StepProgressRelay() = default;
    StepProgressRelay(const StepProgressRelay&) = default;

    engine::Ref<UIInteractiveManager> manager;  // the manager on this object when empty
    engine::Ref<ProgressBar> bar;               // the scene's bar (ProgressBar::Instance) when empty
    float fillTime = 0.2f;

protected:
    void Start() override;
    // After the frame's delayed calls and tweens, which end most steps.
    void LateUpdate() override;

private:
    int seen_ = -1;  // the manager's step index at the last look
};

}  // namespace content
