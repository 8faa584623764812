// Scatters a handful of small pieces over a dish. Each Play copies `addCount` random templates under
// `entityParent`, each at a random point of an area around `centerPos` 1.8 r wide and r high either
// side (r: the distance to `outPos`); after a random delay (0..0.5 s) a piece drops 80..100 canvas
// units into place over 0.5..0.75 s, fading in over the first quarter. Beyond `entityMax` pieces the
// oldest are destroyed at once.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class SaGuoLiAnim : public engine::Behaviour {
    ENGINE_COMPONENT(SaGuoLiAnim, engine::Behaviour)
public:
    SaGuoLiAnim() = default;
    SaGuoLiAnim(const SaGuoLiAnim&) = default;

    static constexpr float kWidthFactor = 1.8f;
    static constexpr float kDelayMax = 0.5f;
    static constexpr float kFallMin = 0.5f;
    static constexpr float kFallMax = 0.75f;
    static constexpr float kHeightMin = 80;
    static constexpr float kHeightMax = 100;

    int addCount = 15;
    engine::Ref<engine::Transform> prefabParent;
    std::vector<engine::Ref<engine::GameObject>> prefabs;
    engine::Ref<engine::Transform> entityParent;
    engine::Ref<engine::Transform> centerPos;
    engine::Ref<engine::Transform> outPos;
    int entityMax = 100;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<SaGuoLiAnim>& t);

protected:
    void Start() override;
};
