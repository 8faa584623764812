// Plays a jump and a swing whose durations are `animTime` scaled by the engine's time scale at the
// moment of Play, so they last `animTime` real seconds while a game runs in slow motion.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIJumpAnim;
class UILoopRotateAnim;

class GuideWithTimeScale : public engine::Behaviour {
    ENGINE_COMPONENT(GuideWithTimeScale, engine::Behaviour)
public:
    GuideWithTimeScale() = default;
    GuideWithTimeScale(const GuideWithTimeScale&) = default;

    float animTime = 1;
    engine::Ref<UIJumpAnim> uIJumpAnim;
    engine::Ref<UILoopRotateAnim> loopRotateAnim;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<GuideWithTimeScale>& t);
};
