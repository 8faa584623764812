// Feedback of a knife stroke: "shua" and a particle burst, at most one each 0.25 s.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}
class UIMovePath;

class KnifeAnim : public engine::Behaviour {
    ENGINE_COMPONENT(KnifeAnim, engine::Behaviour)
public:
    KnifeAnim() = default;
    KnifeAnim(const KnifeAnim&) = default;

    static constexpr float kInterval = 0.25f;

    engine::Ref<UIMovePath> movePath;  // not used here
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<KnifeAnim>& t);

protected:
    void Start() override { Init(); }
};
