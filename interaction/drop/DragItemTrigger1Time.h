// A drag item add-on for drops onto one spot, `triggerTime` times over. Each time the item's trigger
// reaches a target the item is frozen (DragItem::ActionStart) and slides onto `triggerPos` in 0.25 s
// (its check point landing on the spot),
// its node fades out over `fadeTime`, then `actionMsg` is sent, `triggerEvent` raised and the item
// put home at once. While drops are left the spot becomes the item's only target again and the node
// fades back in; after the last one the item finishes (PlayNext) and is destroyed 0.1 s later, or
// made transparent without pointer hits, or faded back in, as the flags say. A `triggerTime` of 0 or
// less finishes at the first drop.
//
// Bound when created: without a DragItem on the object ("dragItem is null") or without the item's
// action trigger ("itemActionTrigger is null") nothing is bound. Work falling due after the item or
// the component is gone is skipped.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class DragItem;

class DragItemTrigger1Time : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemTrigger1Time, engine::Behaviour)
public:
    DragItemTrigger1Time() = default;
    DragItemTrigger1Time(const DragItemTrigger1Time&) = default;

    static constexpr float kMoveTime = 0.25f;
    static constexpr float kPlayDelay = 0.5f;
    static constexpr float kDestroyDelay = 0.1f;

    bool IsDestoryWhenFinish = false;
    bool IsHideWhenFinish = false;
    MyMessage actionMsg;
    engine::Event<> triggerEvent;
    float fadeTime = 0;
    int32_t triggerTime = 1;  // drops before the item finishes
    engine::Ref<engine::Transform> triggerPos;  // the drop spot

    // The DragItem on the same object (looked up when empty).
    DragItem* dragItem();

    // Plays the item at once, or shows the object's view first and plays 0.5 s later.
    void Play();
    void ChangeTarget(engine::GameObject* target);
    // One reach (the item trigger's triggerEvent; the target reached is not used).
    void Action();
    void ShowMark(engine::Action<> action);
    void ShowGuideLoop();
    void HideGuideLoop();

    static void Reflect(engine::TypeBuilder<DragItemTrigger1Time>& t);

protected:
    void Awake() override;

private:
    void OnReached(engine::GameObject*) { Action(); }
    void Dropped();
    engine::Ref<DragItem> m_dragItem;
};
