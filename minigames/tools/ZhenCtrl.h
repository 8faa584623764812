// The sewing needle: AnimPlay puts the needle on its rest point, plays "针缝" and stabs to the local
// position of `endPos` in 0.25 s and back to that of `startPos` in 0.25 s.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class ZhenCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(ZhenCtrl, engine::Behaviour)
public:
    ZhenCtrl() = default;
    ZhenCtrl(const ZhenCtrl& o)
        : engine::Behaviour(o), display(o.display), startPos(o.startPos), endPos(o.endPos), finEvent(o.finEvent) {}

    static constexpr float kStabTime = 0.25f;

    engine::Ref<engine::Transform> display;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Event<> finEvent;  // raised only by Finish

    void AnimPlay();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<ZhenCtrl>& t);

protected:
    void Start() override;

private:
    engine::Tween stab_;
};
