// While its step sequence plays and the pointer button is up, keeps the point hint of Guide on its
// own node (put back every frame).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIInteractiveManager;

class InteractiveGuide2 : public engine::Behaviour {
    ENGINE_COMPONENT(InteractiveGuide2, engine::Behaviour)
public:
    InteractiveGuide2() = default;
    InteractiveGuide2(const InteractiveGuide2&) = default;

    bool isActiveWithDragItem = true;
    engine::Ref<UIInteractiveManager> dragItem;
    bool isActive = true;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<InteractiveGuide2>& t);

protected:
    void Start() override;
    void Update() override;
};
