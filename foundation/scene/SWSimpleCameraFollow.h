// A camera that follows a target in the plane, keeping the depth it had when it was created.
//
// Each frame with a target the goal is (target x, target y, start z). With `animMove` (and not
// paused) the running move is killed and a new one made towards the goal, lasting as many seconds
// as world units remain, with the default ease: remade every frame, so the camera eases in as it
// closes. Without `animMove` the camera sits on the goal. `ChangeTarget` jumps to the new target at
// once and pauses the follow for 0.1 s; a change within the pause starts the pause again. A target
// that is empty or gone stops the follow where the camera stands, with one log line.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class SWSimpleCameraFollow : public engine::Behaviour {
    ENGINE_COMPONENT(SWSimpleCameraFollow, engine::Behaviour)
public:
    SWSimpleCameraFollow() = default;
    SWSimpleCameraFollow(const SWSimpleCameraFollow&) = default;

    engine::Ref<engine::Transform> target;
    engine::Vector3 startPos;   // the world position when created
    engine::Vector3 targetPos;  // read by nothing
    bool animMove = true;
    engine::Tween tweener;
    bool isPlaying = true;

    void ChangeTarget(engine::Transform* targetNew);

    static constexpr float kPauseAfterChange = 0.1f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 Goal(const engine::Transform* t) const;
    // The tag of this camera's end-of-pause call.
    std::string PauseTag() const;
    bool reportedNoTarget_ = false;
};
