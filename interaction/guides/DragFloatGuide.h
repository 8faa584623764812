// While its value drag (DragWithFloatValue2) plays, at most once per 3 s, schedules a point hint of
// Guide at the value drag's `UI` node 1.5 s later (shown then only while still active, and not while
// the pointer button is held).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragWithFloatValue2;

class DragFloatGuide : public engine::Behaviour {
    ENGINE_COMPONENT(DragFloatGuide, engine::Behaviour)
public:
    DragFloatGuide() = default;
    DragFloatGuide(const DragFloatGuide&) = default;

    bool isActiveWithDragItem = true;
    engine::Ref<DragWithFloatValue2> dragItem;
    bool isActive = true;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragFloatGuide>& t);

protected:
    void Start() override;
    void Update() override;
};
