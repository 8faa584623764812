// The hammer: AnimPlay strikes three times, at 0, 0.5 and 1 s; a strike turns the pivot to `endV3`
// in 0.3 s, then back to `startV3` in 0.15 s with the strike sound.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ChuiZiAnim : public engine::Behaviour {
    ENGINE_COMPONENT(ChuiZiAnim, engine::Behaviour)
public:
    ChuiZiAnim() = default;
    ChuiZiAnim(const ChuiZiAnim&) = default;

    static constexpr float kStrikeTime = 0.3f;
    static constexpr float kBackTime = 0.15f;
    static constexpr float kStrikeGap = 0.5f;

    engine::Ref<engine::Transform> rotateSlot;
    engine::Vector3 startV3{0, 0, 0};
    engine::Vector3 endV3{0, 0, -30};
    std::string soundName = "碰娃娃";

    void AnimPlay();
    void Anim1Time();
    void Play() {}

    static void Reflect(engine::TypeBuilder<ChuiZiAnim>& t);
};
