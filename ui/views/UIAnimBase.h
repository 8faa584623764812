// A small base of scene animation components: when first enabled it calls Init, then Play when
// `autoStart` is set. Init and Play do nothing here.
#pragma once

#include "engine/core/GameObject.h"

class UIAnimBase : public engine::Behaviour {
    ENGINE_COMPONENT(UIAnimBase, engine::Behaviour)
public:
    UIAnimBase() = default;
    UIAnimBase(const UIAnimBase&) = default;

    bool autoStart = true;

    virtual void Init() {}
    virtual void Play() {}

    static void Reflect(engine::TypeBuilder<UIAnimBase>& t);

protected:
    void Start() override;
};
