// Swings its node between two local angles: `Play` swings to `angle1`, then to `angle2`, then back,
// without end until `Stop`. Each swing waits a random pause (`delayMin`..`delayMax`) and lasts
// `m_duration`, or, when that is 0, a random time between `durationMin` and `durationMax` drawn
// afresh for every swing. Swings go the shortest way with the tween package's default ease.
//
// Only one swing chain runs at a time: every start (Play, PlayOneTime, ToAngle1, ToAngle2) kills the
// swing running before it, so Stop leaves nothing that would start the swing again.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class UILoopRotateAnim : public engine::Behaviour {
    ENGINE_COMPONENT(UILoopRotateAnim, engine::Behaviour)
public:
    UILoopRotateAnim() = default;
    UILoopRotateAnim(const UILoopRotateAnim&) = default;

    float m_duration = 0;  // fixed time of every swing; 0: a random time per swing
    float durationMin = 0.5f;
    float durationMax = 0.5f;
    float delayMin = 0;  // bounds of the random pause before every swing
    float delayMax = 0;
    engine::Vector3 angle1;  // local Euler angles of the two ends
    engine::Vector3 angle2;
    bool AutoStart = true;
    engine::Tween tweener;                // the swing started last
    engine::Vector3 defLocalEulerAngles;  // recorded at start-up

    // Swings between the two ends until Stop.
    void Play();
    // One swing to angle1, one to angle2, then rest.
    void PlayOneTime();
    // One swing to that end; with autoToNext the swing to the other end follows, and so on.
    engine::Tween ToAngle1(bool autoToNext);
    engine::Tween ToAngle2(bool autoToNext);
    void Stop();
    // Puts the angles recorded at start-up back at once.
    void ResetAngle();

    static void Reflect(engine::TypeBuilder<UILoopRotateAnim>& t);

protected:
    void Start() override;

private:
    enum class Next { None, Loop, OtherOnce };
    engine::Tween Swing(bool toAngle1, Next next);
};
