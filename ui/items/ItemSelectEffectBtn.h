// Puts the ItemSelectEffectBG highlight behind its button when pressed: when it starts, Click is
// hooked to the click of the button on its object, or without one to the `trigger` of its
// PointerDown (added when missing). Click shows the highlight behind its node's parent with
// `ShowOnParent`, behind its node without.
#pragma once

#include "engine/core/GameObject.h"

class ItemSelectEffectBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ItemSelectEffectBtn, engine::Behaviour)
public:
    ItemSelectEffectBtn() = default;
    ItemSelectEffectBtn(const ItemSelectEffectBtn&) = default;

    bool ShowOnParent = true;

    void Click();

    static void Reflect(engine::TypeBuilder<ItemSelectEffectBtn>& t) { t.Method("Click", &ItemSelectEffectBtn::Click); }

protected:
    void Start() override;
};
