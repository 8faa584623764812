// Shows `targetGO` while the player does not hold the pointer: each frame while armed (`isActive`),
// `targetGO` is active exactly while the primary pointer is not held. Play arms it; Stop disarms it
// and deactivates `targetGO`; Finish raises `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ShowWhenUnTouch : public engine::Behaviour {
    ENGINE_COMPONENT(ShowWhenUnTouch, engine::Behaviour)
public:
    ShowWhenUnTouch() = default;
    ShowWhenUnTouch(const ShowWhenUnTouch&) = default;

    bool isActive = false;
    engine::Ref<engine::GameObject> targetGO;
    engine::Event<> finEvent;

    void Play() { isActive = true; }
    void Stop();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ShowWhenUnTouch>& t);

protected:
    void Update() override;
};
