/*
 * Awake records the depth, and Update then steers towards the goal built from the target's x and y
 * and that depth. ChangeTarget shares isPlaying and the tween with Update: it clears the flag, and
 * a delayed call sets it again.
 */
#include "foundation/scene/SWSimpleCameraFollow.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"

void SWSimpleCameraFollow::Awake() { startPos = transform()->position(); }

engine::Vector3 SWSimpleCameraFollow::Goal(const engine::Transform* t) const {
    const engine::Vector3 p = t->position();
    return {p.x, p.y, startPos.z};
}

// Index and generation together make the tag this component's own, so killing it leaves other
// cameras' pauses running.
std::string SWSimpleCameraFollow::PauseTag() const {
    return "SWSimpleCameraFollow.Pause#" + std::to_string(Id().index) + "." + std::to_string(Id().generation);
}

void SWSimpleCameraFollow::Update() {
    engine::Transform* t = target.Get();
    if (!t) {
        // The flag keeps the log to one line instead of one per frame; ChangeTarget clears it when
        // given a real target.
        if (!reportedNoTarget_) {
            reportedNoTarget_ = true;
            tweener.Kill();
            engine::Log::Info("SWSimpleCameraFollow: no target on " + gameObject()->name + "; the follow stops");
        }
        return;
    }
    if (!isPlaying) return;
    const engine::Vector3 goal = Goal(t);
    if (animMove) {
        tweener.Kill();
        // The distance serves as the duration: 3 units away gives a 3 s move.
        tweener = engine::Tweens::Move(transform(), goal, engine::Vector3::Distance(transform()->position(), goal));
    } else {
        transform()->SetPosition(goal);
    }
}

void SWSimpleCameraFollow::ChangeTarget(engine::Transform* targetNew) {
    isPlaying = false;
    tweener.Kill();
    const std::string tag = PauseTag();
    // The earlier end-of-pause call must go first, or it would cut the new pause short: changes at
    // 0 s and 0.06 s resume at 0.16 s, not 0.1 s.
    MySuperInvoke::Kill({tag});
    MySuperInvoke::Run(kPauseAfterChange, tag, engine::Action<>::Owned(this, [this] { isPlaying = true; }));
    target = targetNew;
    if (!targetNew) return;  // the next frame reports it
    reportedNoTarget_ = false;
    transform()->SetPosition(Goal(targetNew));
}
