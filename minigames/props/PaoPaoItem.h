// A bubble that pops into view with a sound on the message "AnimPlay".
#pragma once

#include "engine/core/GameObject.h"

class PaoPaoItem : public engine::Behaviour {
    ENGINE_COMPONENT(PaoPaoItem, engine::Behaviour)
public:
    PaoPaoItem() = default;
    PaoPaoItem(const PaoPaoItem&) = default;

    // Its view (added when missing) shows and "doudou" plays.
    void AnimPlay();
    void AnimStop() {}

    static void Reflect(engine::TypeBuilder<PaoPaoItem>& t);
};
