// A pupil inside an eye that looks towards the finger. While the primary button is held and the
// finger is 30 canvas units or more from the pupil, the pupil's anchored position is the direction
// to the finger scaled by (xMax, yMax): it sits on an ellipse of those radii. Closer, it stays where
// it is; released, it goes back to `defsultPos`. Distances are measured in the local space of the
// nearest canvas above; without one it logs "Missing Canvas" once and does nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

class EyeFollowMouse : public engine::Behaviour {
    ENGINE_COMPONENT(EyeFollowMouse, engine::Behaviour)
public:
    EyeFollowMouse() = default;
    EyeFollowMouse(const EyeFollowMouse&) = default;

    static constexpr float kHoldDistance = 30.0f;

    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // only xMax and yMax are read
    engine::Vector2 defsultPos{0, 0};
    engine::Ref<engine::Canvas> canvas;

protected:
    void Start() override;
    void Update() override;

private:
    bool missingCanvas_ = false;
};
