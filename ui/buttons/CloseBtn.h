// A close button: when it first becomes active, a button on its object gets Click as a click
// listener. Click sends "Hide" by name to `targetGO` (set in scene data); without one it logs
// "targetGO is null" and sends nothing. Finish raises `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class CloseBtn : public engine::Behaviour {
    ENGINE_COMPONENT(CloseBtn, engine::Behaviour)
public:
    CloseBtn() = default;
    CloseBtn(const CloseBtn&) = default;

    engine::Ref<engine::GameObject> targetGO;
    engine::Event<> finEvent;

    void Click();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<CloseBtn>& t);

protected:
    void Awake() override;
};
