// While its step sequence plays, springs `displayTran` (its own node when empty) at most once per
// 3 s, and again 0.5 s later; nothing while the pointer button is held.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIInteractiveManager;

class InteractiveGuide : public engine::Behaviour {
    ENGINE_COMPONENT(InteractiveGuide, engine::Behaviour)
public:
    InteractiveGuide() = default;
    InteractiveGuide(const InteractiveGuide&) = default;

    bool isActiveWithDragItem = true;  // look the sequence up on this object
    engine::Ref<UIInteractiveManager> dragItem;
    bool isActive = true;
    engine::Ref<engine::Transform> displayTran;
    engine::Event<> finEvent;

    // One spring now (unless the button is held).
    void Play();
    // One spring of displayTran and the second 0.5 s later.
    void AnimPlay();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<InteractiveGuide>& t);

protected:
    void Start() override;
    void Update() override;
};
