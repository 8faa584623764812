// A hand that follows the pointer and carries single units from counted source containers
// (ItemInventory under `StartingPoint`) to destination containers (under `EndPoint`).
//
// When it starts (Init) both trigger checks are set up on its object and a press on the hand (its
// PointerDown relay, added when missing) starts a round (StartNewRound): active, an arrow at the
// nearest source holding a unit, "AnimStop" to the hand, step 1.
//
// Each frame while active and no animation runs: while the pointer is held the hand goes to the
// pointer's world point (world z 0); with ClickStart a release stops it (local position zero when
// `resetPosWhenCancel`) and cancels (Cancel); then `StartingPoint` is checked in steps 0 and 1 and
// `EndPoint` in step 2.
//
// A source touched in step 1 gives a unit only when it holds one; an empty source is ignored (no
// pick-up step). Taking one: the hints end, `pickUpSound`, "AnimPlay" to the hand, `isAction` for
// 0.2 s ("ActionEnd" by name), step 2 with an arrow at the nearest destination with space, the source
// counts down and the hand shows the unit ("ShowItem"). A destination touched in step 2 takes the unit
// only while one is carried and it has space: it counts up, the hand empties ("HideItem"),
// `pickDownSound`, "Step2" in the log, the arrow at the next source, "AnimStop", step 1. Cancel gives a
// carried unit back to its source, once, and always sends "HideItem".
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/follow/FollowStartType.h"
#include "interaction/triggers/MyTriggerCheck.h"

class ItemInventory;

class ItemCarry2 : public engine::Behaviour {
    ENGINE_COMPONENT(ItemCarry2, engine::Behaviour)
public:
    ItemCarry2() = default;
    ItemCarry2(const ItemCarry2&) = default;

    bool isActive = false;
    bool isAction = false;
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyTriggerCheck StartingPoint;  // its targets are the source containers
    MyTriggerCheck EndPoint;       // its targets are the destination containers
    int currentStep = 0;
    engine::Ref<engine::GameObject> Hand;  // follows the pointer, receives the calls by name
    std::string pickUpSound = "shua";
    std::string pickDownSound = "shua";
    bool isHaveGoods = false;
    engine::Ref<ItemInventory> fromInv;  // where the carried unit came from
    bool resetPosWhenCancel = true;

    void Init();
    void StartNewRound();
    void ActionStart() { isAction = true; }
    void ActionEnd() { isAction = false; }
    void Cancel();
    void ToStep1();
    void ToStep2();
    void ToStep3();
    void GuideFullInv();
    void GuideEmptyInv();
    void HandAnimPlay(bool play);
    void InTrigger(engine::Vector3 position, engine::GameObject* touched);
    void InTrigger2(engine::Vector3 position, engine::GameObject* touched);

    static void Reflect(engine::TypeBuilder<ItemCarry2>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void SendToHand(const char* method) const;
    // The arrow at the container of the check nearest to the hand among those passing the test.
    void GuideTo(const MyTriggerCheck& check, bool (*wanted)(const ItemInventory&));
};
