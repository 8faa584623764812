// On a dress-up tool: Play makes the tool image (`item`) jump once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class DressUpUseToolAnim : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpUseToolAnim, engine::Behaviour)
public:
    DressUpUseToolAnim() = default;
    DressUpUseToolAnim(const DressUpUseToolAnim&) = default;

    engine::Ref<engine::Transform> item;
    int playCount = 0;  // jumps asked for

    void Play();

    static void Reflect(engine::TypeBuilder<DressUpUseToolAnim>& t);
};
