// While its drag item waits, keeps the point hint of Guide on its own node (every frame, with
// ShowGuideSelf) as long as the item's action trigger has a target left; nothing while the pointer
// button is held. At set-up it tells that trigger whether to hint at the item's next target
// (ShowGuide) and with the hand or the arrow (guideTypeIsHand).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class ItemActionTrigger;

class DragItemGuide2 : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemGuide2, engine::Behaviour)
public:
    DragItemGuide2() = default;
    DragItemGuide2(const DragItemGuide2&) = default;

    bool isActiveWithDragItem = true;
    engine::Ref<DragItem> dragItem;
    bool isActive = true;
    engine::Ref<ItemActionTrigger> itemActionTrigger;
    bool ShowGuide = true;
    bool ShowGuideSelf = true;
    bool guideTypeIsHand = true;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragItemGuide2>& t);

protected:
    void Start() override;
    void Update() override;
};
