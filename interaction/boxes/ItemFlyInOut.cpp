/*
 * Drives one item through a chain of steps in which each step arranges the next, by a delayed call
 * by name, a listener or a tween's end. Movement is applied to the carrier, while pointer
 * handling, dragging and playing concern the main item. `usePos` and `outPos` may be missing: the
 * travel is then left out and the chain goes straight on. SetShown opens and closes the whole run.
 */
#include "interaction/boxes/ItemFlyInOut.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/guide/Guide.h"
#include "ui/relays/PointerDown.h"

using engine::Transform;

namespace {
constexpr float kFlySeconds = 0.5f;
constexpr float kStepSeconds = 0.5f;
constexpr float kOutMoveSeconds = 0.2f;
constexpr float kOutTurnSeconds = 0.5f;
}  // namespace

// Null when the slot is unset or destroyed; each caller tests for that and leaves out the
// movement.
Transform* ItemFlyInOut::Carrier() const {
    engine::GameObject* slot = mainItemSlot.Get();
    return slot ? slot->transform() : nullptr;
}

void ItemFlyInOut::SetShown(bool shown) {
    auto* group = gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    group->SetAlpha(shown ? 1.0f : 0.0f);
    // Alpha alone would leave an invisible set that still catches presses.
    group->SetBlocksRaycasts(shown);
}

void ItemFlyInOut::Start() { SetShown(false); }

void ItemFlyInOut::FlyIn() {
    SetShown(true);
    if (Transform* carrier = Carrier()) {
        // The jump to the start comes before the tween, so the flight begins there and not where
        // an earlier run left the carrier.
        if (engine::GameObject* start = startPos.Get()) {
            carrier->SetPosition(start->transform()->position());
            carrier->SetRotation(start->transform()->rotation());
        }
        if (engine::GameObject* in = inPos.Get()) engine::Tweens::Move(carrier, in->transform()->position(), kFlySeconds);
    }
    MyPlaySound::Play("物品入场", 0);
    // The item is brought to standByPos by a drop trigger (dragged) or a pointer follower.
    if (engine::GameObject* item = mainItem.Get()) {
        if (isUseDragItem) {
            auto* trigger = item->GetOrAddComponent<DragItemTrigger1Time>();
            // Removing first keeps a single subscription when FlyIn runs again; otherwise one drop
            // would call StandBy several times.
            trigger->triggerEvent.RemoveListener(engine::Action<>::Method(this, &ItemFlyInOut::StandBy));
            trigger->triggerEvent.AddListener(engine::Action<>::Method(this, &ItemFlyInOut::StandBy));
            // The trigger starts only after 0.5 s, when the flight to `inPos` is over.
            MySuperInvoke::Run(kStepSeconds, engine::Action<>::Method(trigger, &DragItemTrigger1Time::Play));
        } else {
            auto* follower = item->GetOrAddComponent<FollowMouse>();
            follower->targetPosGO = standByPos;
            follower->followStartType = FollowStartType::ClickStart;
            // Starts from an empty message, then addresses StandBy on this component by name. The
            // text must match the name registered in Reflect.
            follower->actionMessage = MyMessage{};
            follower->actionMessage.TargetGO = gameObject();
            follower->actionMessage.ComponentName = Type().name;
            follower->actionMessage.MessageName = "StandBy";
            follower->NotCancel = true;
            follower->positionResetWhenUntouch = true;
            follower->ShakeWhenWait = true;
            follower->Init();
            follower->Play();
        }
    }
    // Same length as the flight, because GuideShow places the hint at the item's position at that
    // moment.
    Invoke("GuideShow", kStepSeconds);
}

void ItemFlyInOut::GuideShow() {
    engine::GameObject* item = mainItem.Get();
    if (!item) return;
    auto* relay = item->GetOrAddComponent<PointerDown>();
    relay->trigger.RemoveListener(engine::Action<>::Method(this, &ItemFlyInOut::GuideHide));
    relay->trigger.AddListener(engine::Action<>::Method(this, &ItemFlyInOut::GuideHide));
    Guide::Instance()->CreateAt(item->transform()->position());
}

void ItemFlyInOut::GuideHide() {
    Guide::Instance()->End();
    // The listener takes itself off after the first press, but the relay stays on the item, since
    // StandBy may attach Click to it.
    if (engine::GameObject* item = mainItem.Get())
        if (auto* relay = item->GetComponent<PointerDown>())
            relay->trigger.RemoveListener(engine::Action<>::Method(this, &ItemFlyInOut::GuideHide));
}

void ItemFlyInOut::StandBy() {
    engine::GameObject* item = mainItem.Get();
    if (item) {
        if (isUseDragItem)
            if (DragItem* drag = item->GetComponent<DragItem>()) {
                GameObjectTools::SetActive(drag->UIIcon.Get(), false);
                drag->ActionStart();
            }
        // Removed at once, not at the end of the frame, so the follower cannot pull at the item
        // while the carrier travels. The lookup is made in both modes and finds nothing when no
        // follower was added.
        if (engine::Component* follower = item->GetComponent("FollowMouse")) engine::DestroyImmediate(follower);
        item->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        item->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(false);
    }
    if (Transform* carrier = Carrier())
        if (engine::GameObject* standBy = standByPos.Get())
            engine::Tweens::Move(carrier, standBy->transform()->position(), kStepSeconds);
    if (ItemAutoPlay) {
        // The delay equals the move above, so Click begins when the carrier has arrived.
        Invoke("Click", kStepSeconds);
    } else if (item) {
        auto* relay = item->GetOrAddComponent<PointerDown>();
        relay->trigger.RemoveListener(engine::Action<>::Method(this, &ItemFlyInOut::Click));
        relay->trigger.AddListener(engine::Action<>::Method(this, &ItemFlyInOut::Click));
    }
}

void ItemFlyInOut::Click() {
    // Destroying the whole relay drops its listeners with it, so another press cannot start the
    // use step a second time.
    if (engine::GameObject* item = mainItem.Get())
        if (auto* relay = item->GetComponent<PointerDown>()) engine::Destroy(relay);
    Transform* carrier = Carrier();
    engine::GameObject* use = usePos.Get();
    if (!use || !carrier) {
        MainItemPlay();
        return;
    }
    // Parented first with the world position kept, so the zero targets below bring the carrier
    // exactly onto the use place without a jump.
    carrier->SetParent(use->transform(), true);
    engine::Tweens::LocalMove(carrier, {0, 0, 0}, kStepSeconds);
    engine::Tweens::LocalRotate(carrier, {0, 0, 0}, kStepSeconds);
    Invoke("MainItemPlay", kStepSeconds);
}

void ItemFlyInOut::MainItemPlay() {
    if (engine::GameObject* item = mainItem.Get()) item->SendMessage("Play", {}, true);
    // With the default of 5 the item leaves 5 s after it starts playing; 0 still schedules the
    // exit. A negative value ends the chain here, and Finish then has to be called from elsewhere.
    if (PlayingTime >= 0) Invoke("MoveOutScreen", PlayingTime);
}

void ItemFlyInOut::MoveOutScreen() {
    MyPlaySound::PlayDef(SoundName::SmallSuccess, 0);
    Transform* carrier = Carrier();
    engine::GameObject* out = outPos.Get();
    if (!out || !carrier) {
        Finish();
        return;
    }
    MyPlaySound::Play("物品离场", 0);
    carrier->SetParent(out->transform(), true);
    engine::Tweens::LocalMove(carrier, {0, 0, 0}, kOutMoveSeconds);
    engine::Ref<ItemFlyInOut> self(this);
    // Finish hangs on the turn because it is the longer tween, 0.5 s against 0.2 s for the move;
    // hung on the move, it would hide the set in mid-turn. The reference covers a component
    // destroyed meanwhile.
    engine::Tweens::LocalRotate(carrier, {0, 0, 0}, kOutTurnSeconds).OnEnd([self] {
        if (ItemFlyInOut* f = self.Get()) f->Finish();
    });
}

void ItemFlyInOut::Finish() {
    // Hidden before the message and event go out, so a listener that calls Play again is not
    // hidden afterwards.
    SetShown(false);
    finishMessage.SendMessage();
    finEvent.Invoke();
}

void ItemFlyInOut::Reflect(engine::TypeBuilder<ItemFlyInOut>& t) {
    // The delayed calls and the follower's message find their steps by these names, so a renamed
    // step must be changed in those strings too.
    t.Method("Play", &ItemFlyInOut::Play)
        .Method("FlyIn", &ItemFlyInOut::FlyIn)
        .Method("GuideShow", &ItemFlyInOut::GuideShow)
        .Method("GuideHide", &ItemFlyInOut::GuideHide)
        .Method("StandBy", &ItemFlyInOut::StandBy)
        .Method("Click", &ItemFlyInOut::Click)
        .Method("MainItemPlay", &ItemFlyInOut::MainItemPlay)
        .Method("MoveOutScreen", &ItemFlyInOut::MoveOutScreen)
        .Method("Finish", &ItemFlyInOut::Finish);
}
