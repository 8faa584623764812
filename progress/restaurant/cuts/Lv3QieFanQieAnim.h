// Cuts a tomato: the knife parks (0.2 s), `playTime` strokes 0.8 s apart (0.5 s each, "切水果"), the
// cut look at `playTime` x 0.5 s after the park (before the third stroke, as the recipe times it). No
// end event: the caller times its next step.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

struct KnifeCutParts;

class Lv3QieFanQieAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3QieFanQieAnim, engine::Behaviour)
public:
    Lv3QieFanQieAnim() = default;
    Lv3QieFanQieAnim(const Lv3QieFanQieAnim&) = default;

    engine::Ref<engine::Transform> dragItem;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> moveSlot;
    engine::Ref<engine::Transform> slot;
    std::vector<engine::Ref<engine::Transform>> hPosArray;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;
    int playTime = 3;

    void Play();
    void Anim1Time();

    static void Reflect(engine::TypeBuilder<Lv3QieFanQieAnim>& t);

private:
    KnifeCutParts Parts() const;
};
