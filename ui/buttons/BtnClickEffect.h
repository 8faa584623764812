// A spring on click: when it starts, a button on its object gets Click as a click listener. Click
// springs `target` (its own node when empty, filled at the first click) by 0.2 (MyUGUI::Spring).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class BtnClickEffect : public engine::Behaviour {
    ENGINE_COMPONENT(BtnClickEffect, engine::Behaviour)
public:
    BtnClickEffect() = default;
    BtnClickEffect(const BtnClickEffect&) = default;

    engine::Ref<engine::Transform> target;

    void Click();

    static void Reflect(engine::TypeBuilder<BtnClickEffect>& t) { t.Method("Click", &BtnClickEffect::Click); }

protected:
    void Start() override;
};
