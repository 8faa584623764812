// Holds an effect template for scene data; its Show does nothing.
#pragma once

#include "engine/core/GameObject.h"

class EffectShow : public engine::Behaviour {
    ENGINE_COMPONENT(EffectShow, engine::Behaviour)
public:
    EffectShow() = default;
    EffectShow(const EffectShow&) = default;

    engine::Ref<engine::GameObject> prefab;

    void Show() {}

    static void Reflect(engine::TypeBuilder<EffectShow>& t) { t.Method("Show", &EffectShow::Show); }
};
