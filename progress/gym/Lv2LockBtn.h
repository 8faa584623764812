// The lock over a gym machine that is not yet available: its tap floats a message over it (a copy of
// `wordFlowPrefab`, which carries a WordFlowEffect, made under the button and played).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv2LockBtn : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2LockBtn, engine::Behaviour)
public:
    Lv2LockBtn() = default;
    Lv2LockBtn(const Lv2LockBtn&) = default;

    engine::Ref<engine::GameObject> wordFlowPrefab;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2LockBtn>& t);

protected:
    void Start() override;
};
