// Cuts bread: the knife parks (0.2 s), one stroke from `startPos` to `endPos` (0.5 s, "切"), the cut
// look 0.25 s after the stroke starts. No end event.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

struct KnifeCutParts;

class Lv3QieMianBaoAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3QieMianBaoAnim, engine::Behaviour)
public:
    Lv3QieMianBaoAnim() = default;
    Lv3QieMianBaoAnim(const Lv3QieMianBaoAnim&) = default;

    engine::Ref<engine::Transform> dragItem;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> moveSlot;
    engine::Ref<engine::Transform> slot;
    std::vector<engine::Ref<engine::Transform>> hPosArray;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;

    void Play();
    void Anim1Time();

    static void Reflect(engine::TypeBuilder<Lv3QieMianBaoAnim>& t);

private:
    KnifeCutParts Parts() const;
};
