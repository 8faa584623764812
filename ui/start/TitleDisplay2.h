// A title revealed by a sliding mask: the title becomes a child of `mask` but is held at its own
// world position after every frame, so only the mask moves. Play slides the mask along world x to
// `movePos` over 2 s (linear) after 0.3 s, sweeps the effect object to `effectMovePos` over 2 s,
// plays `soundName` and, when `liZi` is set, starts those particles 2 s later.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/effects/ParticleSystem.h"

class TitleDisplay2 : public engine::Behaviour {
    ENGINE_COMPONENT(TitleDisplay2, engine::Behaviour)
public:
    TitleDisplay2() = default;
    TitleDisplay2(const TitleDisplay2&) = default;

    engine::Ref<engine::Transform> mask;
    engine::Ref<engine::Transform> title;
    engine::Ref<engine::Transform> movePos;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Transform> effectMovePos;
    std::string soundName = "开屏按钮";
    engine::Ref<engine::ParticleSystem> liZi;  // optional

    void Play();

    static void Reflect(engine::TypeBuilder<TitleDisplay2>& t);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 titlePos;
};
