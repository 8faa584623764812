// Writes a progress bar's shown value to the log as it fills: "Progress bar at 0.25", "... 0.5",
// "... 0.75" and "... 1", each once on the way up. The shown value is the fill of a ProgressBar2's
// picture, else the slider of a plain ProgressBar; falling below a logged mark (a new start at 0)
// lets the marks be logged again.
#pragma once

#include "engine/core/GameObject.h"

class ProgressBar;

namespace content {

class ProgressBarLog : public engine::Behaviour {
    ENGINE_COMPONENT(ProgressBarLog, engine::Behaviour)
public:
    ProgressBarLog() = default;
    ProgressBarLog(const ProgressBarLog&) = default;

    engine::Ref<ProgressBar> bar;  // the bar on this object when empty

    // The bar's shown value in 0..1, or -1 without a bar or without a picture or slider to read.
    float Shown() const;

protected:
    void Start() override;
    // After the frame's tweens, so the value read is the one drawn.
    void LateUpdate() override;

private:
    int quarters_ = 0;  // the marks logged since the value was last below them
};

}  // namespace content
