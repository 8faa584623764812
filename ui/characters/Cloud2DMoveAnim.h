// A cloud crossing the screen again and again. At its start its two turning points are its own
// position with x just beyond the screen's left and right edges on its canvas (the edge plus its own
// width); with `AutoStart` it starts drifting. A drift moves it linearly in world x to the goal
// (right with `Left2Right`), lasting a random time between `durationMin` and `durationMax` for the
// whole way, shortened in proportion when it starts part-way (same speed); at the goal it is put back
// at the other point and drifts again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Cloud2DMoveAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Cloud2DMoveAnim, engine::Behaviour)
public:
    Cloud2DMoveAnim() = default;
    Cloud2DMoveAnim(const Cloud2DMoveAnim&) = default;

    float durationMin = 15;
    float durationMax = 15;
    bool AutoStart = true;
    bool Left2Right = true;
    engine::Vector3 leftPos, rightPos;  // set at the start
    engine::Tween tweener;

    // Starts the drift from where the cloud is. A drift running is killed (without its completion),
    // so one drift runs at a time. Turning points in one place: nothing moves (one log line).
    void Play();

    static void Reflect(engine::TypeBuilder<Cloud2DMoveAnim>& t) { t.Method("Play", &Cloud2DMoveAnim::Play); }

protected:
    void Start() override;
};
