// Step of an interactive sequence: a hand that follows the pointer touches each good; the hand
// animates, then the good, which becomes inert.
//
// Following as in ItemCarry (without the z reset): while the pointer is held the step's object (This)
// follows it; with ClickStart a release ends following and the step (Cancel, SetEnable(false)); the
// goods check `myTriggerCheck` runs in steps 0 and 1.
//
// Steps: 1 (ToStep1) an arrow at the nearest target that still has a 2D collider, "AnimStop" to the
// hand, arrows at the listed goods that still have a trigger → a good touched (InTrigger): the hints
// end; with `autoCloseToTrigger` the hand jumps onto the good plus `triggerPosOffset` (canvas units,
// x 0.01); the hand gets "AnimPlay" (with the good as argument when `sendTrigger2Hand`); `isAction`
// holds for `animTime`, the goods' arrows end, and step 3 follows after `animTime` → step 3 (ToStep3):
// the good gets "AnimPlay" and loses its 2D box collider and trigger at once (it counts as done),
// `finishCheckMsg` is sent and step 1 returns at once. Cancel (a release) cancels a pending step 3 and
// ends the step (NextStep).
//
// "ActionEnd", "ToStep3" and "ToStep1" are delayed calls by name on this step.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/follow/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "ui/steps/UIInteractiveItem.h"

class ItemTrigger : public UIInteractiveItem {
    ENGINE_COMPONENT(ItemTrigger, UIInteractiveItem)
public:
    ItemTrigger() = default;
    ItemTrigger(const ItemTrigger&) = default;

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck myTriggerCheck;  // its targets are the goods to touch
    int currentStep = 0;            // 1 searching, 2 hand animation, 3 done
    std::vector<engine::Ref<engine::GameObject>> goodsList;  // the goods that get arrow guides
    engine::Ref<engine::GameObject> Hand;
    float animTime = 0.2f;
    MyMessage finishCheckMsg;  // sent after each good
    bool sendTrigger2Hand = false;
    bool autoCloseToTrigger = false;
    engine::Vector3 triggerPosOffset;  // canvas units
    engine::Ref<engine::Transform> goods;  // the good being animated

    void Init() override;
    void SetEnable(bool value) override;
    void StartNewRound();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }
    void Cancel();
    void ToStep1();
    void ToStep3();
    void InTrigger(engine::Vector3 position, engine::GameObject* touched);
    void HandAnimPlay(engine::Transform* touched, bool play);
    void GoodsAnimPlay(bool play);

    static void Reflect(engine::TypeBuilder<ItemTrigger>& t);

protected:
    void Update() override;
};
