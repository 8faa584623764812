/*
 * Moves single units between ItemInventory counters by alternating two trigger checks: Update
 * polls one of them, the touch listener changes a counter and the step, and the step selects the
 * check polled next. A unit on its way exists only as isHaveGoods plus fromInv, because its source
 * has already counted down, so Cancel has to put it back. While isAction holds, Update neither
 * follows the pointer nor checks for touches. Init has to run first, since it connects the
 * listeners and the press on the hand that starts a round.
 */
#include "interaction/containers/ItemCarry2.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/carry/PointerFollow.h"
#include "interaction/containers/ItemInventory.h"
#include "interaction/guide/Guide.h"
#include "ui/relays/PointerDown.h"

using engine::GameObject;
using engine::Transform;

namespace {
constexpr float kPickUpSeconds = 0.2f;

// Gives nullptr for a missing object, a destroyed one and one without the component, so callers
// need to test only the result.
ItemInventory* InventoryOf(GameObject* obj) { return obj && !obj->destroyed() ? obj->GetComponent<ItemInventory>() : nullptr; }
}  // namespace

void ItemCarry2::Start() { Init(); }

// Set up again (a second Init) it keeps one listener of each kind.
void ItemCarry2::Init() {
    using TouchAction = engine::Action<engine::Vector3, GameObject*>;
    StartingPoint.InitWithGO(gameObject());
    EndPoint.InitWithGO(gameObject());
    const TouchAction source = TouchAction::Method(this, &ItemCarry2::InTrigger);
    const TouchAction destination = TouchAction::Method(this, &ItemCarry2::InTrigger2);
    // Without the removal, a second Init would make one touch run InTrigger twice, and a source
    // holding 2 would drop to 0 while a single unit is carried.
    StartingPoint.InTriggerEvent.RemoveListener(source);
    StartingPoint.InTriggerEvent.AddListener(source);
    EndPoint.InTriggerEvent.RemoveListener(destination);
    EndPoint.InTriggerEvent.AddListener(destination);
    if (GameObject* hand = Hand.Get())
        MethodExtensionForVextaEvent::AddListener1Time(hand->GetOrAddComponent<PointerDown>()->trigger,
                                                       engine::Action<>::Method(this, &ItemCarry2::StartNewRound));
    else
        engine::Log::Warning(gameObject()->name + ": ItemCarry2 has no Hand");
}

void ItemCarry2::StartNewRound() {
    isActive = true;
    isAction = false;
    ToStep1();
}

void ItemCarry2::ToStep1() {
    GuideFullInv();
    HandAnimPlay(false);
    currentStep = 1;
}

void ItemCarry2::Update() {
    // The pick-up pause skips the release test too. A release during those 0.2 s is acted on in
    // the first frame after ActionEnd, if the pointer is still up, because the pointer is read as
    // a state and not as an event.
    if (!isActive || isAction) return;
    GameObject* hand = Hand.Get();
    if (carry::PointerHeld()) {
        if (hand) {
            engine::Vector3 p = carry::PointerWorld();
            p.z = 0;
            hand->transform()->SetPosition(p);
        }
    } else if (followStartType == FollowStartType::ClickStart) {
        // Clearing this makes the next Update return early, so one release cancels once;
        // StartNewRound sets it again.
        isActive = false;
        if (resetPosWhenCancel && hand) hand->transform()->SetLocalPosition({0, 0, 0});
        Cancel();
    }
    if (currentStep == 0 || currentStep == 1) StartingPoint.Check();
    else if (currentStep == 2) EndPoint.Check();
}

// Filters before measuring distance, so a nearer container that fails the test cannot take the
// arrow from a farther one that passes. When no container qualifies, no arrow is created.
void ItemCarry2::GuideTo(const MyTriggerCheck& check, bool (*wanted)(const ItemInventory&)) {
    GameObject* hand = Hand.Get();
    if (!hand) return;
    std::vector<Transform*> candidates;
    for (auto& target : check.targetTriggers)
        if (ItemInventory* inv = InventoryOf(target.Get()))
            if (wanted(*inv)) candidates.push_back(inv->transform());
    if (Transform* nearest = MethodExtensionForTransform::GetClosestChild(hand->transform(), candidates))
        Guide::Instance()->CreateArrowAt(nearest);
}

void ItemCarry2::GuideFullInv() {
    GuideTo(StartingPoint, [](const ItemInventory& inv) { return inv.HaveItem(); });
}

void ItemCarry2::GuideEmptyInv() {
    GuideTo(EndPoint, [](const ItemInventory& inv) { return inv.HaveSpace(); });
}

// Both tests come before any change, so a touch on an empty source leaves the step at 1 and the
// next frame goes on checking sources.
void ItemCarry2::InTrigger(engine::Vector3, GameObject* touched) {
    ItemInventory* source = InventoryOf(touched);
    if (!source || !source->HaveItem()) return;
    ToStep2();
    source->RemoveItem();
    fromInv = source;
    isHaveGoods = true;
    SendToHand("ShowItem");
}

void ItemCarry2::ToStep2() {
    // The old hints have to end before GuideEmptyInv runs below, otherwise the new arrow would be
    // ended with them.
    Guide::Instance()->End();
    MyPlaySound::Play(pickUpSound, 0);
    HandAnimPlay(true);
    isAction = true;
    // The method is named by a string, so renaming ActionEnd means changing this text as well; if
    // the call did not arrive, isAction would stay set and Update would stand still.
    Invoke("ActionEnd", kPickUpSeconds);
    currentStep = 2;
    GuideEmptyInv();
}

void ItemCarry2::InTrigger2(engine::Vector3, GameObject* touched) {
    ItemInventory* destination = InventoryOf(touched);
    // Update still polls EndPoint in the frame of a release, after Cancel has returned the unit.
    // The isHaveGoods test keeps a destination touched at that moment from counting up without a
    // unit.
    if (!isHaveGoods || !destination || !destination->HaveSpace()) return;
    destination->AddItem();
    fromInv = nullptr;
    isHaveGoods = false;
    SendToHand("HideItem");
    ToStep3();
}

// Goes back to step 1 with isActive untouched, so the player can fetch the next unit in the same
// hold without pressing the hand again.
void ItemCarry2::ToStep3() {
    MyPlaySound::Play(pickDownSound, 0);
    engine::Log::Info("Step2");
    GuideFullInv();
    HandAnimPlay(false);
    currentStep = 1;
}

void ItemCarry2::Cancel() {
    if (isHaveGoods) {
        // A source that went from 10 to 9 at the pick-up returns to 10 here; if 10 is its maximum,
        // AddItem raises its fullEvent again. If the source is gone, the unit is simply dropped.
        if (ItemInventory* source = fromInv.Get()) source->AddItem();
        isHaveGoods = false;
        fromInv = nullptr;
    }
    SendToHand("HideItem");
}

void ItemCarry2::HandAnimPlay(bool play) { SendToHand(play ? "AnimPlay" : "AnimStop"); }

void ItemCarry2::SendToHand(const char* method) const { MyMessage::SendMessageOneTime(Hand.Get(), method, "", {}); }

void ItemCarry2::Reflect(engine::TypeBuilder<ItemCarry2>& t) {
    t.Method("Init", &ItemCarry2::Init)
        .Method("StartNewRound", &ItemCarry2::StartNewRound)
        .Method("ActionStart", &ItemCarry2::ActionStart)
        .Method("ActionEnd", &ItemCarry2::ActionEnd)
        .Method("Cancel", &ItemCarry2::Cancel)
        .Method("ToStep1", &ItemCarry2::ToStep1)
        .Method("ToStep2", &ItemCarry2::ToStep2)
        .Method("ToStep3", &ItemCarry2::ToStep3)
        .Method("GuideFullInv", &ItemCarry2::GuideFullInv)
        .Method("GuideEmptyInv", &ItemCarry2::GuideEmptyInv)
        .Method("HandAnimPlay", &ItemCarry2::HandAnimPlay);
}
