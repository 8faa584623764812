// Cuts the vegetable wrap: the knife's drag item is frozen, the knife parks (0.2 s), one stroke down
// (1 s, "切"), the cut look 1.1 s after the stroke. No end event.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

struct KnifeCutParts;

class Lv3QieShuCaiJuanAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3QieShuCaiJuanAnim, engine::Behaviour)
public:
    Lv3QieShuCaiJuanAnim() = default;
    Lv3QieShuCaiJuanAnim(const Lv3QieShuCaiJuanAnim&) = default;

    engine::Ref<engine::Transform> dragItem;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> moveSlot;
    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;

    void Play();
    void Anim1Time();

    static void Reflect(engine::TypeBuilder<Lv3QieShuCaiJuanAnim>& t);

private:
    KnifeCutParts Parts() const;
};
