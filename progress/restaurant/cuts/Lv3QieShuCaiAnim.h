// Cuts vegetables: the knife shows and parks (0.2 s), three strokes 0.5 s apart (0.4 s each,
// "切"), the cut look at 1.5 s after the park, and 0.5 s later the knife hides, `finEvent` is raised
// and the object's own view hides: 2.2 s after Play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

struct KnifeCutParts;

class Lv3QieShuCaiAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3QieShuCaiAnim, engine::Behaviour)
public:
    Lv3QieShuCaiAnim() = default;
    Lv3QieShuCaiAnim(const Lv3QieShuCaiAnim&) = default;

    engine::Ref<engine::Transform> dao;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> moveSlot;
    engine::Ref<engine::Transform> slot;
    std::vector<engine::Ref<engine::Transform>> hPosArray;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;
    engine::Event<> finEvent;

    void Play();
    void Anim1Time();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3QieShuCaiAnim>& t);

protected:
    void OnEnable() override;

private:
    bool isSetUp_ = false;
    KnifeCutParts Parts() const;
};
