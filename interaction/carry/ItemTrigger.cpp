/*
 * Runs a touch-and-act loop: Update follows the pointer and polls the check, InTrigger plays the
 * hand's animation at the touched good, and ToStep3 uses the good up, sends the finish check and
 * starts the next round. Unlike a carried good, the touched one stays where it is and merely loses
 * its collider and trigger. `isAction` and `currentStep` together keep a second touch out while
 * the animation runs.
 */
#include "interaction/carry/ItemTrigger.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "foundation/tools/VectorTools.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/carry/PointerFollow.h"
#include "interaction/guide/Guide.h"
#include "interaction/triggers/TriggerActivation.h"

using engine::GameObject;
using engine::Transform;

void ItemTrigger::Init() {
    UIInteractiveItem::Init();
    myTriggerCheck.InitWithGO(gameObject());
    myTriggerCheck.InTriggerEvent.AddListener(
        engine::Action<engine::Vector3, GameObject*>::Method(this, &ItemTrigger::InTrigger));
}

void ItemTrigger::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (value) {
        ToStep1();
        goods = nullptr;
        isAction = false;
    }
    isActive = value;
}

void ItemTrigger::StartNewRound() { ToStep1(); }

void ItemTrigger::Update() {
    if (!isActive || isAction) return;
    if (carry::PointerHeld()) {
        This()->transform()->SetPosition(carry::PointerWorld());
    } else if (followStartType == FollowStartType::ClickStart) {
        isActive = false;
        This()->transform()->SetLocalPosition({0, 0, 0});
        Cancel();
        SetEnable(false);
    }
    // Steps 2 and 3 poll nothing, so touches count again only after ToStep1.
    if (currentStep == 0 || currentStep == 1) myTriggerCheck.Check();
}

void ItemTrigger::ToStep1() {
    std::vector<Transform*> candidates;
    for (auto& target : myTriggerCheck.targetTriggers)
        if (GameObject* g = target.Get()) candidates.push_back(g->transform());
    if (Transform* nearest = VectorTools::GetClosestTran(This()->transform(), candidates))
        Guide::Instance()->CreateArrowAt(nearest);
    HandAnimPlay(nullptr, false);
    currentStep = 1;
    GoodsAnimPlay(true);
}

void ItemTrigger::InTrigger(engine::Vector3, GameObject* touched) {
    // The guide ends before the test, so even a touch on a vanished object clears the hints.
    Guide::Instance()->End();
    if (!touched || touched->destroyed()) return;
    goods = touched->transform();
    // The hand is placed at the good plus an offset, which is converted from UI distance to world
    // units before it is added.
    if (autoCloseToTrigger)
        if (GameObject* hand = Hand.Get())
            hand->transform()->SetPosition(touched->transform()->position() +
                                           triggerPosOffset * CoordinateConversion::UIDistance2World());
    HandAnimPlay(touched->transform(), true);
    isAction = true;
    // ActionEnd and ToStep3 share the same delay. ActionEnd only lifts the pause; step 2 still
    // blocks the check until ToStep3 has led back to step 1.
    Invoke("ActionEnd", animTime);
    currentStep = 2;
    GoodsAnimPlay(false);
    Invoke("ToStep3", animTime);
}

void ItemTrigger::ToStep3() {
    currentStep = 3;
    if (Transform* good = goods.Get()) {
        GameObject* g = good->gameObject();
        // Sent while the good still has all its components, ahead of the removals below.
        MyMessage::SendMessageOneTime(g, "AnimPlay", "", {});
        // Both removals are immediate and come before `finishCheckMsg`, so a finish check that
        // looks for colliders or triggers sees this good as done in the same call.
        if (auto* box = g->GetComponent<engine::BoxCollider2D>()) engine::DestroyImmediate(box);
        if (auto* trigger = g->GetComponent<TriggerActivation>()) engine::DestroyImmediate(trigger);
    }
    goods = nullptr;
    finishCheckMsg.SendMessage();
    // The next round goes through a delayed call even at zero delay, so it does not run inside
    // this method.
    Invoke("ToStep1", 0);
}

void ItemTrigger::Cancel() {
    // Dropping the pending ToStep3 leaves the touched good with its collider and trigger, so it is
    // not used up and can be touched in a later round.
    if (goods && IsInvoking("ToStep3")) CancelInvoke("ToStep3");
    GoodsAnimPlay(false);
    NextStep();
}

void ItemTrigger::HandAnimPlay(Transform* touched, bool play) {
    GameObject* hand = Hand.Get();
    if (!play) {
        MyMessage::SendMessageOneTime(hand, "AnimStop", "", {});
        return;
    }
    engine::Value arg;
    // The argument stays empty unless `sendTrigger2Hand` is set, so a receiver must cope with both
    // cases.
    if (sendTrigger2Hand && touched) arg = engine::Ref<GameObject>(touched->gameObject());
    MyMessage::SendMessageOneTime(hand, "AnimPlay", "", arg);
}

void ItemTrigger::GoodsAnimPlay(bool play) {
    for (auto& good : goodsList) {
        GameObject* g = good.Get();
        // ToStep3 removes TriggerActivation from goods that are used up, so this test limits the
        // arrows to those still waiting.
        if (!g || !g->GetComponent<TriggerActivation>()) continue;
        if (play) Guide::Instance()->CreateArrowAt(g->transform());
        else Guide::Instance()->End();
    }
}

// ActionEnd, ToStep1 and ToStep3 are also named as strings in Invoke and, for ToStep3, in Cancel;
// a rename has to cover all of these places.
void ItemTrigger::Reflect(engine::TypeBuilder<ItemTrigger>& t) {
    t.Method("StartNewRound", &ItemTrigger::StartNewRound)
        .Method("ActionStart", &ItemTrigger::ActionStart)
        .Method("ActionEnd", &ItemTrigger::ActionEnd)
        .Method("Cancel", &ItemTrigger::Cancel)
        .Method("ToStep1", &ItemTrigger::ToStep1)
        .Method("ToStep3", &ItemTrigger::ToStep3)
        .Method("GoodsAnimPlay", &ItemTrigger::GoodsAnimPlay);
}
