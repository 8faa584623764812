// The dressing-room pet blinks: its frame animation plays once on the first frame and then each
// time more than `time` seconds (drawn once from 5 to 6.5 s) have passed since the last play.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIFrameAnim;

class HuanYiJianPetAnim : public engine::Behaviour {
    ENGINE_COMPONENT(HuanYiJianPetAnim, engine::Behaviour)
public:
    HuanYiJianPetAnim() = default;
    HuanYiJianPetAnim(const HuanYiJianPetAnim&) = default;

    static constexpr float kMinTime = 5;
    static constexpr float kMaxTime = 6.5f;

    engine::Ref<UIFrameAnim> uIFrameAnim;
    float time = 5;
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<HuanYiJianPetAnim>& t);

protected:
    void Start() override;
    void Update() override;
};
