// The target tester of a drag item, on the item's object or a child. Armed at each pick-up
// (SetActive, bound to the item's ChildActionStartEvent) and disarmed at each release
// (Setdeactive, bound to ChildActionStopEvent), it measures each armed frame the 2D distance from its
// check point to every target in `targetTrans`.
//
// One-time mode (`is1Time1Target`): a target nearer than distance x 0.01 x 1.85 world units is
// reached: `triggerEvent` is raised with it and its DragItemAnimLauncher plays; `triggerTime` counts
// the hits of the whole list before reached targets are removed. With `IsTriggerInOrder` only the
// first entry is tested. Continuous mode: while the check point moves (more than 0.01 per frame)
// within distance x 0.01 of a target, the target's DragItemContinuousAnim takes a step; a completed
// target is removed. When the list becomes empty `finMsg` is sent; the drag item goes home and
// finishes on its next ContinueCtrl (or at once in continuous mode with `isBackHomeWhenFinish`).
//
// Targets are held by handles: a target destroyed while the trigger is armed is dropped from the
// list. A trigger with no item (a DragItem or another ActionTriggerItem, such as a track item) on its
// object or above it binds to nothing and says so once.
//
// Overridable in order: the per-frame test (Update) and SetActive.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/ActionTriggerItem.h"
#include "interaction/drag/DragEvents.h"

class DragItem;

class ItemActionTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(ItemActionTrigger, engine::Behaviour)
public:
    ItemActionTrigger() = default;
    ItemActionTrigger(const ItemActionTrigger&) = default;

    std::vector<engine::Ref<engine::Transform>> targetTrans;  // the targets still to reach, in order
    bool IsTriggerInOrder = false;
    float distance = 50;  // reach radius in canvas units
    engine::Ref<engine::Transform> checkPoint;  // the drag item's node when empty
    bool checkDisableGO = true;  // false: skip inactive targets
    bool isShowGuide = true;     // a hint at a target each time the trigger is armed
    bool guideTypeIsHand = false;
    MyMessage finMsg;  // sent when the list becomes empty
    engine::Ref<DragItem> parentDragItem;  // empty when the item served is not a DragItem
    bool isActive = false;  // armed
    bool is1Time1Target = true;  // false: continuous mode
    int triggerTime = 1;
    GameObjectEvent triggerEvent;  // the reached target's object
    bool isBackHomeWhenFinish = true;

    // Arm: drop missing entries and show the hint.
    virtual void SetActive();
    void Setdeactive();
    // After a target animation: the item goes home when no target is left, else the trigger re-arms.
    void ContinueCtrl();
    // Hint at the first entry (in order) or the nearest one: the hand or the arrow.
    void ShowGuide();
    // Raises triggerEvent with the target at the index and plays its DragItemAnimLauncher.
    void ActionStart(int index);
    // Disarms, freezes the drag item and raises triggerEvent; no launcher.
    void ActionStart_old(int index);
    // Gives the trigger a child check point "CheckPoint" when it has none.
    void AddPoint();

    engine::Vector2 lastPos() const { return lastPos_; }

    static void Reflect(engine::TypeBuilder<ItemActionTrigger>& t);

    // Shared with ItemActionTrigger4, which keeps its own copy of the fields: drops the entries
    // whose target is gone, and puts the hint at the first target (in order) or the closest one.
    static void DropMissing(std::vector<engine::Ref<engine::Transform>>& targets);
    static void ShowHint(std::vector<engine::Ref<engine::Transform>>& targets, bool inOrder, bool hand,
                         engine::Transform* from);
    // The drag item on the trigger's object or above it, kept in `slot`; without one, logs
    // "dragItem is null" once (per `warned`) and gives nullptr.
    static DragItem* BindDragItem(const engine::Component* trigger, engine::Ref<DragItem>& slot, bool& warned);
    // With no target left, sends the item home ("count = 0") and returns true.
    static bool BackHomeWhenDone(std::vector<engine::Ref<engine::Transform>>& targets, ActionTriggerItem* item);

protected:
    // The item served: parentDragItem when set, else the first ActionTriggerItem on the trigger's
    // object or above it (a DragItem found so is kept in parentDragItem too); without one, logs
    // "dragItem is null" once and gives nullptr.
    ActionTriggerItem* BindItem();
    ActionTriggerItem* Item() const { return ActionTriggerItem::Resolve(item_); }

    // The set-up: finds the drag item, binds to its events, defaults the check point.
    void Start() override;
    // The per-frame test.
    void Update() override;

    // The check point's world position (the trigger's own node when there is none).
    engine::Vector3 CheckPosition() const;
    // Removes entries whose node no longer exists, last entry first.
    void DropMissingTargets();
    // Removes the entry at the index when it still holds the target (a listener may have changed
    // the list meanwhile).
    bool RemoveEntry(size_t index, const engine::Transform* target);
    void SendFinMsgWhenEmpty();
    // The continuous step on one target; true when the entry was removed.
    bool ContinuousStep(size_t index, engine::Transform* target);

    engine::Vector2 lastPos_;
    bool warnedNoDragItem_ = false;
    engine::Ref<engine::Behaviour> item_;
};
