/*
 * Keeps an item under the pointer and turns its position into either an arrival at a target or a
 * series of trigger hits. SetEnable arms the step, DragStart sets `isDraging`, and from then on
 * Update places the item, handles the release and passes on moves that are long enough. Those go
 * to ActionStart, which slides the item and ends the step, or to TriggerCheck, which calls
 * InTrigger or OutTrigger. `inAction` suspends all of this in Update while a slide or a pause
 * runs. Delayed work goes through named calls, so CancelInvoke in StartTriggerSound affects more
 * than the sound.
 */
#include "interaction/follow/FollowMouse.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/VectorTools.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/guide/Guide.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/relays/PointerDown.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
const char* const kSortingTag = "ChangeOverrideSorting";


float Width(Transform* node) {
    auto* rect = dynamic_cast<engine::RectTransform*>(node);
    if (!rect) {
        engine::Log::Warning("FollowMouse: " + node->name() + " has no UI rectangle; its width counts as 0");
        return 0;
    }
    return rect->rect().width;
}

float DistanceXY(Transform* a, Transform* b) {
    const Vector3 p = a->position(), q = b->position();
    return Vector2::Distance({p.x, p.y}, {q.x, q.y});
}
}  // namespace

// Invoke finds methods by these names, so a renamed method needs its string changed here and at
// the call. The cast picks the TriggerCheck without arguments, as the bare name is ambiguous
// between the two overloads.
void FollowMouse::Reflect(engine::TypeBuilder<FollowMouse>& t) {
    t.Method("ShowGuide", &FollowMouse::ShowGuide)
        .Method("ActionEnd", &FollowMouse::ActionEnd)
        .Method("StopTriggerSoundInvoke", &FollowMouse::StopTriggerSoundInvoke)
        .Method("DragStart", &FollowMouse::DragStart)
        .Method("DragEnd", &FollowMouse::DragEnd)
        .Method("ActionStart", &FollowMouse::ActionStart)
        .Method("TriggerCheck", static_cast<void (FollowMouse::*)()>(&FollowMouse::TriggerCheck))
        .Method("OutTrigger", &FollowMouse::OutTrigger)
        .Method("OnPointerDown", &FollowMouse::OnPointerDown)
        .Method("Cancel", &FollowMouse::Cancel)
        .Method("StartTriggerSound", &FollowMouse::StartTriggerSound)
        .Method("StopTriggerSound", &FollowMouse::StopTriggerSound)
        .Method("AddPoint", &FollowMouse::AddPoint)
        .Method("AddTriggerActivation", &FollowMouse::AddTriggerActivation)
        .Method("ChangeSortingTop", &FollowMouse::ChangeSortingTop)
        .Method("ChangeSortingReduction", &FollowMouse::ChangeSortingReduction);
}

Transform* FollowMouse::Item() { return This()->transform(); }

// The converted point brings its own depth, so local z goes back to 0 and the item stays in its
// parent's plane.
void FollowMouse::PutOnPointer() {
    Transform* item = Item();
    item->SetPosition(CoordinateConversion::Screen2World(pointer::ScreenPosition()));
    Vector3 local = item->localPosition();
    local.z = 0;
    item->SetLocalPosition(local);
}

// ---------------------------------------------------------------- the step

void FollowMouse::Init() {
    if (targetDistance <= 0) {
        if (engine::GameObject* target = targetPosGO.Get()) {
            // Rectangle widths are canvas units while the distance tests use world positions. With
            // a factor of 0.01, a target 200 wide gives a reach of 2.
            targetDistance = Width(target->transform()) * CoordinateConversion::UIDistance2World();
        } else if (!targetPosGOArray.empty() && targetPosGOArray.front()) {
            // Only the first entry is measured; its reach then serves for each node of the array.
            targetDistance = Width(targetPosGOArray.front().Get()) * CoordinateConversion::UIDistance2World();
        }
    }
    if (!triggerExportPoint) triggerExportPoint = transform();
}

void FollowMouse::SetEnable(bool value) {
    engine::GameObject* item = This();
    if (value) {
        UIInteractiveItem::SetEnable(true);
        lastClickTime = engine::Time::time();
        if (followStartType == FollowStartType::AutoStart) {
            DragStart();
            Invoke("ShowGuide", kGuideDelay);
        } else {
            auto* relay = item->GetOrAddComponent<PointerDown>();
            auto listener = engine::Action<>::Method(this, &FollowMouse::OnPointerDown);
            // Removing before adding keeps a single registration when the step is enabled twice in
            // a row; otherwise one press would run DragStart twice.
            relay->trigger.RemoveListener(listener);
            relay->trigger.AddListener(listener);
            listening_ = true;
        }
        inAction = false;
        // A slide from an earlier run must not go on pulling the item away from the pointer.
        tweener.Kill();
        item->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
        // Placed at once rather than in the next Update, so the item does not show at its old
        // position first.
        if (followStartType == FollowStartType::AutoStart) {
            PutOnPointer();
            MyPlaySound::Play("doudou", 0);
        }
        return;
    }
    UIInteractiveItem::SetEnable(false);
    // `listening_` covers a start type that was changed while the step was enabled: the listener
    // added under ClickStart is still removed.
    if (followStartType == FollowStartType::ClickStart || listening_) {
        if (auto* relay = item->GetComponent<PointerDown>())
            relay->trigger.RemoveListener(engine::Action<>::Method(this, &FollowMouse::OnPointerDown));
        listening_ = false;
    }
    // Runs whether or not a drag is going on, so the end event and message can arrive without a
    // start before them.
    DragEnd();
    inAction = false;
    StopTriggerSound();
    item->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

void FollowMouse::NextStep() { UIInteractiveItem::NextStep(); }

void FollowMouse::OnPointerDown() {
    DragStart();
    MyPlaySound::Play("doudou", 0);
    if (targetPosGO) Invoke("ShowGuide", kGuideDelay);
}

void FollowMouse::DragStart() {
    dragStartEvent.Invoke();
    dragStartMsg.SendMessage();
    isDraging = true;
    if (engine::GameObject* effect = dragEffect.Get()) {
        effect->SetActive(true);
        if (auto* p = effect->GetComponent<engine::ParticleSystem>()) p->Play();
    }
}

void FollowMouse::DragEnd() {
    dragEndEvent.Invoke();
    dragEndMsg.SendMessage();
    isDraging = false;
    if (engine::GameObject* effect = dragEffect.Get()) effect->SetActive(false);
}

// ---------------------------------------------------------------- each frame

void FollowMouse::Update() {
    const float now = engine::Time::time();
    // Enabling, each followed frame and each shake restart the wait. Enabled at 10 s and left
    // alone, the item shakes at about 15 s and again at 20 s.
    if (ShakeWhenWait && now >= lastClickTime + kShakeIdle) {
        lastClickTime = now;
        MyUGUI::PunchRotation(Item());
    }
    // While `inAction` is set even a release goes unnoticed; it is handled in the first frame
    // after the flag is cleared, if the pointer is still up then.
    if (!isDraging || inAction) return;
    Transform* item = Item();
    // With AutoStart and NotCancel `isDraging` stays true here, so the item follows again as soon
    // as the pointer is held, without a new DragStart. ClickStart clears it and needs a press on
    // the item.
    if (!pointer::Held()) {
        if (followStartType == FollowStartType::ClickStart) DragEnd();
        if (!NotCancel) {
            cancelMessage.SendMessage();
            SetEnable(false);
        }
        if (positionResetWhenUntouch) item->SetLocalPosition({0, 0, 0});
        // The item may be destroyed during the delay, so the call holds a reference and looks the
        // canvas up when it fires.
        engine::Ref<engine::GameObject> itemRef(item->gameObject());
        MySuperInvoke::Run(kSortingOffDelay, kSortingTag, engine::Action<>::Owned(item, [itemRef] {
                               if (engine::GameObject* g = itemRef.Get())
                                   if (auto* canvas = g->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
                           }));
        return;
    }
    // A press soon after a release would otherwise lose its sorting override when the delayed call
    // of that release fires.
    MySuperInvoke::Kill({kSortingTag});
    if (auto* canvas = item->gameObject()->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kPressedSortingOrder);
    }
    lastClickTime = now;
    PutOnPointer();
    const Vector3 at = item->position();
    // `lastPos` changes only when a test is made, so slow moves add up. With a limit of 0.2, three
    // steps of 0.08 in one direction give 0.08, 0.16 and 0.24: the third one is tested.
    if (Vector3::Distance(at, lastPos) <= checkDistance * CoordinateConversion::UIDistance2World()) return;
    lastPos = at;
    if (isTriggerCheck) {
        TriggerCheck();
    } else if (!targetPosGOArray.empty()) {
        for (const auto& entry : targetPosGOArray) {
            Transform* node = entry.Get();
            if (!node) continue;  // gone meanwhile
            // Set before the distance test because ActionStart slides to `targetPosGO`. When no
            // node is in reach it stays at the last live entry, which is also where ShowGuide
            // would point.
            targetPosGO = node->gameObject();
            if (DistanceXY(node, item) < targetDistance) {
                ActionStart();
                break;
            }
        }
    } else if (engine::GameObject* target = targetPosGO.Get()) {
        if (DistanceXY(target->transform(), item) < targetDistance) ActionStart();
    }
}

// Setting `inAction` first stops Update from placing the item on the pointer against the tween.
// Nothing in this method clears it; that is left to ActionEnd or the next SetEnable.
void FollowMouse::ActionStart() {
    inAction = true;
    actionMessage.SendMessage();
    Transform* item = Item();
    if (actionOneTimeDestory) {
        MyUGUI::FadeImmediate(item, 0);
        NextStep();
        return;
    }
    engine::GameObject* target = targetPosGO.Get();
    if (!target) {
        engine::Log::Warning("FollowMouse: targetPosGO is gone");
        return;
    }
    tweener.Kill();
    engine::Ref<FollowMouse> self(this);
    // The target's position is read once, so a target that moves during the slide is not followed.
    // The reference covers a follower destroyed before the tween completes.
    tweener = engine::Tweens::Move(item, target->transform()->position(), kMoveTime).OnComplete([self] {
        if (FollowMouse* f = self.Get()) f->Invoke("NextStep", f->actionWaitTime);
    });
}

// ---------------------------------------------------------------- trigger mode

void FollowMouse::TriggerCheck() {
    Transform* point = Point.Get();
    TriggerCheck((point ? point : Item())->position());
}

void FollowMouse::TriggerCheck(Vector3 position) {
    engine::Log::Info("TriggerCheck 1 Time");
    int mask = engine::Physics2D::DefaultRaycastLayers;
    // The layer mask counts only without a trigger list. A mask of 0 means the default layers, not
    // that nothing can be hit.
    if (targetTriggers.empty() && castLayerMask.value != 0) mask = castLayerMask.value;
    const Vector2 p{position.x, position.y};
    bool found = false;
    // Start and end are the same point, so the line finds the colliders lying under that point.
    for (const auto& hit : engine::Physics2D::LinecastAll(p, p, mask)) {
        engine::Collider2D* collider = hit.collider.Get();
        if (!collider) continue;  // gone during an earlier activation
        engine::GameObject* obj = collider->gameObject();
        if (!targetTriggers.empty()) {
            const bool listed = std::any_of(targetTriggers.begin(), targetTriggers.end(),
                                            [obj](const engine::Ref<Transform>& t) { return t.Get() == obj->transform(); });
            if (!listed) continue;
        }
        TriggerActivation* trigger = obj->GetComponent<TriggerActivation>();
        if (!trigger) continue;
        found = true;
        InTrigger(position, trigger);
        // Reached only after a real activation: colliders that are unlisted or have no
        // TriggerActivation do not use up the single hit.
        if (oneTriggerOneTime) break;
    }
    // Called after each test that finds no trigger, not just on the first one outside, so
    // OutTriggerMessage repeats while the item moves over empty space.
    if (!found) OutTrigger();
}

// Activation runs for each hit, while the effect and the message have separate timers. Hits of the
// same test share one `now`, so with intervals of 0 or more only the first of them can pass either
// timer.
void FollowMouse::InTrigger(Vector3 position, TriggerActivation* trigger) {
    trigger->Activation(position, gameObject());
    const float now = engine::Time::time();
    if (now > lastCreateTime + triggerEffectCreateInterval) {
        engine::Log::Info("Create Effect");
        lastCreateTime = now;
        if (engine::GameObject* prefab = triggerEffectPrefab.Get()) {
            // Without isEffectTop the effect becomes a sibling of the item, so it stays where it
            // was left when the item moves on.
            Transform* parent = isEffectTop ? nullptr : Item()->parent();
            engine::GameObject* effect = engine::Instantiate(prefab, parent, false);
            Transform* at = triggerExportPoint.Get();
            effect->transform()->SetPosition((at ? at : transform())->position());
            effect->SetActive(true);
            effect->GetOrAddComponent<engine::ParticleSystem>()->Play();
            effect->AddComponent<DestroyByTime>()->time = triggerEffectLife;
        }
        StartTriggerSound();
    }
    if (now > lastSendTime + triggerMessageSendInterval()) {
        lastSendTime = now;
        InTriggerMessage.SendMessage();
        if (useTriggerValue) {
            // Ten float additions of 0.1f end just above 1, so the tenth message passes the test.
            // The value is not reset here and carries over between visits to the trigger.
            triggerValue += 0.1f;
            if (triggerValue >= 1) NextStep();
        }
    }
    if (InTriggerWaitTime > 0) {
        // Must come after StartTriggerSound, whose CancelInvoke would drop the ActionEnd call and
        // leave the follower paused.
        inAction = true;
        Invoke("ActionEnd", InTriggerWaitTime);
    }
}

void FollowMouse::OutTrigger() {
    StopTriggerSound();
    OutTriggerMessage.SendMessage();
}

void FollowMouse::StartTriggerSound() {
    // Drops a pending StopTriggerSoundInvoke, so coming back to a trigger within the delay does
    // not cut the sound off. Other named calls still waiting, such as ShowGuide, go with it.
    CancelInvoke();
    if (!triggerSound.empty()) MyPlaySound::Play(triggerSound, 0);
}

void FollowMouse::StopTriggerSound() { Invoke("StopTriggerSoundInvoke", kSoundStopDelay); }

void FollowMouse::StopTriggerSoundInvoke() {
    if (!triggerSound.empty()) MyPlaySound::Stop(triggerSound);
}

void FollowMouse::ShowGuide() {
    if (!isShowGuide || !Guide::instance) return;
    Guide* guide = Guide::instance.Get();
    if (isTriggerCheck) {
        std::vector<Transform*> nodes;
        for (const auto& t : targetTriggers)
            if (t) nodes.push_back(t.Get());
        if (Transform* nearest = VectorTools::GetClosestTran(Item(), nodes)) guide->CreateAt(nearest);
    } else if (engine::GameObject* target = targetPosGO.Get()) {
        guide->CreateAt(target->transform());
    }
}

// ---------------------------------------------------------------- authoring

void FollowMouse::AddPoint() {
    // Both references move to the new node even when just one of them was empty.
    if (Point && triggerExportPoint) return;
    engine::GameObject* g = engine::GameObject::CreateUI("Point", transform());
    g->transform()->SetLocalPosition({0, 0, 0});
    g->transform()->SetLocalScale({1, 1, 1});
    Point = g->transform();
    triggerExportPoint = g->transform();
}

void FollowMouse::AddTriggerActivation() {
    engine::GameObject* g = engine::GameObject::CreateUI("TriggerActivation", transform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(g->transform())) rect->SetAnchoredPosition({0, 0});
    g->transform()->SetLocalScale({1, 1, 1});
    g->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
    g->AddComponent<TriggerActivation>();
    // The list is replaced, not extended. A second call adds another child and leaves the first
    // one in place but no longer listed.
    targetPosGO = g;
    targetTriggers = {g->transform()};
}
