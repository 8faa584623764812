// Cuts chicken breast: the knife shows and parks (0.2 s), three strokes 0.8 s apart (0.5 s each,
// "切"), the cut look at 2.2 s after the park, and 1 s later `finEvent`, then the knife hides: 3.4 s
// after Play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

struct KnifeCutParts;

class Lv3QieJiXiongRouAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3QieJiXiongRouAnim, engine::Behaviour)
public:
    Lv3QieJiXiongRouAnim() = default;
    Lv3QieJiXiongRouAnim(const Lv3QieJiXiongRouAnim&) = default;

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

    static void Reflect(engine::TypeBuilder<Lv3QieJiXiongRouAnim>& t);

protected:
    void OnEnable() override;

private:
    bool isSetUp_ = false;
    KnifeCutParts Parts() const;
};
