// While its drag item waits (active and not in a target's animation), springs its own node at most
// once per 3 s, and again 0.5 s later; nothing while the pointer button is held, so a held item
// shows no spring and the next comes on the component's own 3 s rhythm.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;

class DragItemGuide : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemGuide, engine::Behaviour)
public:
    DragItemGuide() = default;
    DragItemGuide(const DragItemGuide&) = default;

    bool isActiveWithDragItem = true;
    engine::Ref<DragItem> dragItem;
    bool isActive = true;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragItemGuide>& t);

protected:
    void Start() override;
    void Update() override;
};
