/*
 * Runs a pick-up-and-deliver loop as a small state machine held in `currentStep`. Update moves the
 * hand and polls the trigger check that fits the step; the checks call back into InTrigger and
 * InTrigger2, which advance the step, and delayed calls bring it back to 1. `goods`, with its
 * saved parent and position, is the state that pick-up, delivery and Cancel share: it is set only
 * on pick-up and cleared on hand-over. Init must run before the step is enabled, since it connects
 * the callbacks and fills `goodsList`.
 */
#include "interaction/carry/ItemCarry.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/VectorTools.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/carry/PointerFollow.h"
#include "interaction/guide/Guide.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/views/ViewItemDisplay.h"

using engine::GameObject;
using engine::Transform;

namespace {
constexpr float kPutBackSeconds = 0.5f;
constexpr float kNextRoundDelay = 0.5f;
const engine::Vector3 kPulseMin{0.8f, 0.8f, 1};
const engine::Vector3 kPulseMax{1.2f, 1.2f, 1};

// A null object or one without a UIScaleAnim is passed over, so callers can hand in emptied
// references directly.
void Pulse(GameObject* obj, bool play) {
    if (!obj) return;
    if (auto* pulse = obj->GetComponent<UIScaleAnim>()) {
        if (play) pulse->Play();
        else pulse->Stop();
    }
}
}  // namespace

void ItemCarry::Init() {
    UIInteractiveItem::Init();
    myTriggerCheck.InitWithGO(gameObject());
    myTriggerCheck2.InitWithGO(gameObject());
    myTriggerCheck.InTriggerEvent.AddListener(
        engine::Action<engine::Vector3, GameObject*>::Method(this, &ItemCarry::InTrigger));
    myTriggerCheck2.InTriggerEvent.AddListener(
        engine::Action<engine::Vector3, GameObject*>::Method(this, &ItemCarry::InTrigger2));
    // The list is built from the check's targets once. Delivery later empties entries in
    // `targetTriggers` but leaves this list alone, so its users test each reference before using
    // it.
    goodsList.clear();
    for (auto& target : myTriggerCheck.targetTriggers) {
        GameObject* good = target.Get();
        if (!good) continue;
        auto* pulse = good->GetOrAddComponent<UIScaleAnim>();
        pulse->scaleMin = kPulseMin;
        pulse->scaleMax = kPulseMax;
        // The pulse is started and stopped by GoodsAnimPlay alone, following the steps.
        pulse->autoStart = false;
        goodsList.emplace_back(good);
    }
    if (GameObject* inventory = InventoryGO.Get()) {
        InventoryDisplayPos = inventory->transform()->position();
        inventory->GetOrAddComponent<UIScaleAnim>()->autoStart = false;
    }
    if (!HandContent) HandContent = This()->transform();
}

void ItemCarry::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (value) {
        ToStep1();
        goods = nullptr;
        isAction = false;
    }
    isActive = value;
}

void ItemCarry::StartNewRound() { ToStep1(); }

void ItemCarry::Update() {
    // While `isAction` is set neither movement nor checks run, so a good just picked up cannot
    // reach the inventory check before ActionEnd.
    if (!isActive || isAction) return;
    if (carry::PointerHeld()) {
        Transform* node = This()->transform();
        node->SetPosition(carry::PointerWorld());
        // The world point may carry a depth of its own; resetting local z keeps the object in its
        // parent's plane.
        engine::Vector3 local = node->localPosition();
        local.z = 0;
        node->SetLocalPosition(local);
    } else if (followStartType == FollowStartType::ClickStart) {
        // Only ClickStart ends here. With AutoStart a release leaves the object where it is, and
        // the checks below go on from that spot.
        isActive = false;
        This()->transform()->SetLocalPosition({0, 0, 0});
        Cancel();
        SetEnable(false);
    }
    // Step 3 matches neither branch, so no touch counts between a delivery and the next ToStep1.
    if (currentStep == 0 || currentStep == 1) myTriggerCheck.Check();
    else if (currentStep == 2) myTriggerCheck2.Check();
}

void ItemCarry::ToStep1() {
    std::vector<Transform*> candidates;
    for (auto& good : goodsList)
        if (GameObject* g = good.Get()) candidates.push_back(g->transform());
    // With no nearest good there is no arrow, yet the step still becomes 1.
    if (Transform* nearest = VectorTools::GetClosestTran(This()->transform(), candidates))
        Guide::Instance()->CreateArrowAt(nearest);
    HandAnimPlay(false);
    currentStep = 1;
    GoodsAnimPlay(true);
}

void ItemCarry::InTrigger(engine::Vector3, GameObject* touched) {
    if (!touched || touched->destroyed()) return;
    Transform* good = touched->transform();
    goods = good;
    // The parent and local position must be saved before SetParent below; afterwards they would
    // describe the hand, and Cancel would have nowhere to return the good to.
    goodsParentOld = good->parent();
    goodsPositionOld = good->localPosition();
    good->SetParent(HandContent.Get(), true);
    good->SetLocalPosition({0, 0, 0});
    MyMessage::SendMessageOneTime(touched, "PickUp", "", {});
    ToStep2();
}

void ItemCarry::ToStep2() {
    Guide::Instance()->End();
    MyPlaySound::Play("doudou", 0);
    HandAnimPlay(true);
    isAction = true;
    // With the default `HandAnimTime` of 0.1, following and checks pause for 0.1 s after a
    // pick-up.
    Invoke("ActionEnd", HandAnimTime);
    currentStep = 2;
    GoodsAnimPlay(false);
    if (InventoryGO) {
        InvAnimPlay(true);
        InvShow(true);
        Guide::Instance()->CreateAt(transform()->position(), InventoryDisplayPos);
    } else {
        // Without an inventory the good ends here. ToStep3 follows after `HandAnimTime` and
        // ToStep1 0.5 s later, so with the default 0.1 the next round opens about 0.6 s after the
        // touch.
        if (Transform* good = goods.Get()) GameObjectTools::Destroy(good->gameObject());
        goods = nullptr;
        MySuperInvoke::Run(HandAnimTime, engine::Action<>::Method(this, &ItemCarry::ToStep3));
    }
}

void ItemCarry::InTrigger2(engine::Vector3, GameObject*) {
    if (Transform* good = goods.Get()) {
        GameObject* inventory = InventoryGO.Get();
        ItemEntersInventory* entry = inventory ? inventory->GetComponent<ItemEntersInventory>() : nullptr;
        if (entry) entry->Enter(good);
        else engine::Log::Warning("ItemCarry: the inventory has no ItemEntersInventory");
        // The good lives on while its entry animation plays. Emptying its target keeps the goods
        // check from picking it up again when step 1 returns.
        for (auto& target : myTriggerCheck.targetTriggers)
            if (target.Get() == good->gameObject()) target = nullptr;
        // Ownership has passed to the inventory, so a later Cancel must find nothing to put back.
        goods = nullptr;
    }
    ToStep3();
}

void ItemCarry::ToStep3() {
    engine::Log::Info("Step2");
    currentStep = 3;
    if (InventoryGO) InvAnimPlay(true);
    Invoke("ToStep1", kNextRoundDelay);
}

// Works with or without a carried good: the put-back is skipped when `goods` is empty, but the
// view, the pulse and NextStep are handled either way.
void ItemCarry::Cancel() {
    if (Transform* good = goods.Get()) {
        // World placement is kept on re-parenting, so the tween starts visibly from the hand and
        // ends at the saved local position.
        good->SetParent(goodsParentOld.Get(), true);
        engine::Tweens::LocalMove(good, goodsPositionOld, kPutBackSeconds);
        MyMessage::SendMessageOneTime(good->gameObject(), "PickDown", "", {});
        MyPlaySound::Play("doudou", 0);
    }
    goods = nullptr;
    if (InventoryGO) InvShow(false);
    GoodsAnimPlay(false);
    NextStep();
}

void ItemCarry::HandAnimPlay(bool play) { MyMessage::SendMessageOneTime(Hand.Get(), play ? "AnimPlay" : "AnimStop", "", {}); }

void ItemCarry::GoodsAnimPlay(bool play) {
    for (auto& good : goodsList) Pulse(good.Get(), play);
}

void ItemCarry::InvAnimPlay(bool play) { Pulse(InventoryGO.Get(), play); }

void ItemCarry::InvShow(bool show) {
    GameObject* inventory = InventoryGO.Get();
    if (!inventory) return;
    auto* view = inventory->GetOrAddComponent<ViewItemDisplay>();
    if (show) view->Show();
    else view->Hide();
}

// The names given to Invoke ("ActionEnd", "ToStep1") are plain strings; renaming a method means
// changing them together with its entry here.
void ItemCarry::Reflect(engine::TypeBuilder<ItemCarry>& t) {
    t.Method("StartNewRound", &ItemCarry::StartNewRound)
        .Method("ActionStart", &ItemCarry::ActionStart)
        .Method("ActionEnd", &ItemCarry::ActionEnd)
        .Method("Cancel", &ItemCarry::Cancel)
        .Method("ToStep1", &ItemCarry::ToStep1)
        .Method("ToStep2", &ItemCarry::ToStep2)
        .Method("ToStep3", &ItemCarry::ToStep3)
        .Method("HandAnimPlay", &ItemCarry::HandAnimPlay)
        .Method("GoodsAnimPlay", &ItemCarry::GoodsAnimPlay)
        .Method("InvAnimPlay", &ItemCarry::InvAnimPlay)
        .Method("InvShow", &ItemCarry::InvShow);
}
