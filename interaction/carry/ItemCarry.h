// Step of an interactive sequence: a hand that follows the pointer picks up goods one at a time and
// brings each into an inventory that swallows it.
//
// Each frame, while the step is active and no animation runs (`isAction`): while the pointer is held
// the step's object (This) moves to the pointer's world point (local z 0); with ClickStart a release
// ends following (local position zero), puts a carried good back and ends the step (Cancel,
// SetEnable(false)); then the trigger check of the step runs: `myTriggerCheck` (the goods) in steps 0
// and 1, `myTriggerCheck2` (the inventory) in step 2.
//
// Steps: 1 (ToStep1) an arrow at the nearest good that still has a 2D collider, the goods pulsing
// between 0.8 and 1.2 → a good touched (InTrigger): it goes into `HandContent` at local zero, gets
// "PickUp", and step 2 (ToStep2) plays "doudou", sends the hand "AnimPlay", holds `isAction` for
// `HandAnimTime` and stops the pulse; with an inventory it pulses, its view shows and a hand guide runs
// to it; without one the good is destroyed and step 3 follows after `HandAnimTime` → the inventory
// touched (InTrigger2): its ItemEntersInventory takes the good, the good's entry in the goods check is
// emptied for good → step 3 (ToStep3) logs "Step2", pulses the inventory again and step 1 returns
// 0.5 s later. Cancel puts a carried good back under its old parent over 0.5 s with "PickDown" and
// "doudou", hides the inventory's view, stops the pulse and ends the step (NextStep).
//
// The delays "ActionEnd" and "ToStep1" are delayed calls by name on this step (switching the step off
// cancels them). A good or inventory destroyed meanwhile is passed over.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/follow/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"
#include "ui/steps/UIInteractiveItem.h"

class ItemCarry : public UIInteractiveItem {
    ENGINE_COMPONENT(ItemCarry, UIInteractiveItem)
public:
    ItemCarry() = default;
    ItemCarry(const ItemCarry&) = default;

    bool isActive = false;  // the hand follows the pointer
    bool isAction = false;  // an animation runs: following and checks pause
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck myTriggerCheck;   // its targets are the goods
    MyTriggerCheck myTriggerCheck2;  // its target is the inventory's trigger
    int currentStep = 0;             // 1 go to a good, 2 bring it to the inventory, 3 entering
    std::vector<engine::Ref<engine::GameObject>> goodsList;  // filled at Init
    engine::Ref<engine::GameObject> Hand;                    // receives "AnimPlay" and "AnimStop"
    engine::Ref<engine::Transform> HandContent;              // where a good is held; This by default
    float HandAnimTime = 0.1f;
    engine::Ref<engine::GameObject> InventoryGO;  // optional, with an ItemEntersInventory
    engine::Vector3 InventoryDisplayPos;          // taken at Init
    engine::Ref<engine::Transform> goods;         // the good being carried
    engine::Ref<engine::Transform> goodsParentOld;
    engine::Vector3 goodsPositionOld;

    void Init() override;
    void SetEnable(bool value) override;
    void StartNewRound();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }
    void Cancel();
    void ToStep1();
    void ToStep2();
    void ToStep3();
    void InTrigger(engine::Vector3 position, engine::GameObject* touched);
    void InTrigger2(engine::Vector3 position, engine::GameObject* touched);
    void HandAnimPlay(bool play);
    void GoodsAnimPlay(bool play);
    void InvAnimPlay(bool play);
    void InvShow(bool show);

    static void Reflect(engine::TypeBuilder<ItemCarry>& t);

protected:
    void Update() override;
};
