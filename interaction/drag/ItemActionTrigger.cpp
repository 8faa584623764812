/*
 * Finds which targets a dragged item has reached and starts their reactions. Start binds to the
 * item, whose pick-up and release events arm and disarm the test; Update then measures distances
 * and passes hits to ActionStart or ContinuousStep. Both paths raise events whose listeners may
 * destroy targets or edit the list, so entries are checked again by handle before they are used or
 * removed. ContinueCtrl closes the loop by sending the item home or arming the trigger again.
 */
#include "interaction/drag/ItemActionTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/guide/Guide.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
// One-time reach radius factor over the plain radius.
constexpr float kOneTimeFactor = 1.85f;
// Movement of the check point in one frame below which a rub does not count.
constexpr float kMinRubMove = 0.01f;

Vector2 XY(Vector3 v) { return {v.x, v.y}; }
}  // namespace

// A filled slot is used as it is; otherwise the trigger's own object is searched before its
// parents, and the result is kept for later calls.
DragItem* ItemActionTrigger::BindDragItem(const engine::Component* trigger, engine::Ref<DragItem>& slot, bool& warned) {
    if (!slot) {
        DragItem* found = trigger->GetComponent<DragItem>();
        if (!found) found = trigger->GetComponentInParent<DragItem>();
        slot = found;
    }
    DragItem* item = slot.Get();
    if (!item && !warned) {
        engine::Log::Info("dragItem is null");
        warned = true;
    }
    return item;
}

ActionTriggerItem* ItemActionTrigger::BindItem() {
    if (DragItem* d = parentDragItem.Get()) {
        item_ = d;
        return d;
    }
    ActionTriggerItem* found = GetComponent<ActionTriggerItem>();
    if (!found) found = GetComponentInParent<ActionTriggerItem>();
    if (!found) {
        if (!warnedNoDragItem_) engine::Log::Info("dragItem is null");
        warnedNoDragItem_ = true;
        return nullptr;
    }
    item_ = found->ItemBehaviour();
    // The cast gives null for an item that is not a DragItem, so such an item is reachable only
    // through item_.
    parentDragItem = dynamic_cast<DragItem*>(found);
    return found;
}

void ItemActionTrigger::Start() {
    ActionTriggerItem* item = BindItem();
    if (!item) return;
    // SetActive is virtual, so the pointer to it reaches the override of a derived trigger.
    item->PickUpEvent().AddListener(engine::Action<>::Method(this, &ItemActionTrigger::SetActive));
    item->ReleaseEvent().AddListener(engine::Action<>::Method(this, &ItemActionTrigger::Setdeactive));
    if (!checkPoint) checkPoint = item->ItemBehaviour()->transform();
}

Vector3 ItemActionTrigger::CheckPosition() const {
    Transform* cp = checkPoint.Get();
    return (cp ? cp : transform())->position();
}

void ItemActionTrigger::DropMissing(std::vector<engine::Ref<Transform>>& targets) {
    // Walks backwards so that an erase shifts only entries already visited.
    for (size_t i = targets.size(); i-- > 0;)
        if (!targets[i]) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
}

void ItemActionTrigger::DropMissingTargets() { DropMissing(targetTrans); }

// True means that no target is left, even when there was no item to send home.
bool ItemActionTrigger::BackHomeWhenDone(std::vector<engine::Ref<Transform>>& targets, ActionTriggerItem* item) {
    DropMissing(targets);
    if (!targets.empty()) return false;
    engine::Log::Info("count = 0");
    if (item) item->BackHome();
    else engine::Log::Info("dragItem is null");
    return true;
}

void ItemActionTrigger::ShowHint(std::vector<engine::Ref<Transform>>& targets, bool inOrder, bool hand, Transform* from) {
    DropMissing(targets);
    if (targets.empty()) return;
    Transform* hinted = nullptr;
    if (inOrder) {
        hinted = targets.front().Get();
    } else {
        std::vector<Transform*> nodes;
        for (auto& t : targets) nodes.push_back(t.Get());
        // Closeness is measured from the node the caller passes, which is the trigger's own node
        // in ShowGuide, not the check point.
        hinted = MethodExtensionForTransform::GetClosestChild(from, nodes);
    }
    if (!hinted) return;
    if (hand) Guide::Instance()->CreateAt(hinted->position());
    else Guide::Instance()->CreateArrowAt(hinted->position());
}

bool ItemActionTrigger::RemoveEntry(size_t index, const Transform* target) {
    if (index >= targetTrans.size() || targetTrans[index].Get() != target) return false;
    targetTrans.erase(targetTrans.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void ItemActionTrigger::SendFinMsgWhenEmpty() {
    if (targetTrans.empty()) finMsg.SendMessage();
}

void ItemActionTrigger::Update() {
    if (!isActive || targetTrans.empty()) return;
    DropMissingTargets();
    if (targetTrans.empty()) return;
    const Vector2 p = XY(CheckPosition());
    // Converts canvas units to world units: at a factor of 0.01, distance 50 gives a radius of
    // 0.5, and one-time mode reaches out to 0.925.
    const float radius = distance * CoordinateConversion::UIDistance2World();
    for (size_t i = 0; i < targetTrans.size(); ++i) {
        Transform* target = targetTrans[i].Get();
        // Inactive targets are skipped only when checkDisableGO is false; when it is true they are
        // tested like the others.
        if (!checkDisableGO && (!target || !target->gameObject()->activeInHierarchy())) continue;
        if (!target) continue;  // destroyed by a listener earlier in this pass
        const float d = Vector2::Distance(p, XY(target->position()));
        if (is1Time1Target) {
            if (d < radius * kOneTimeFactor) {
                ActionStart(static_cast<int>(i));
                // The count is shared by the whole list and stays at 0 once used up. With
                // triggerTime 3, two hits leave their targets in place, the third removes its
                // target, and from then on each hit removes at once. A negative value never
                // removes a target.
                if (triggerTime >= 1) {
                    --triggerTime;
                    if (triggerTime == 0) RemoveEntry(i, target);
                } else if (triggerTime == 0) {
                    RemoveEntry(i, target);
                }
                SendFinMsgWhenEmpty();
            }
            if (IsTriggerInOrder) break;
        } else if (d < radius && Vector2::Distance(p, lastPos_) > kMinRubMove) {
            ContinuousStep(i, target);
        }
    }
    // Stored after the loop so that every target in this pass compares with the same earlier
    // position.
    lastPos_ = p;
}

bool ItemActionTrigger::ContinuousStep(size_t index, Transform* target) {
    auto* anim = target->gameObject()->GetComponent<DragItemContinuousAnim>();
    if (!anim) {
        engine::Log::Error("不存在 DragItemContinuousAnim");
        return false;
    }
    // The drag item passed is null when the item served is of another kind, so overrides of the
    // animation step must accept null.
    if (!anim->Action1Time(parentDragItem.Get())) return false;
    // The rub raises events, so a listener may have moved or removed this entry; in that case the
    // finish steps below are left out.
    if (!RemoveEntry(index, target)) return false;
    SendFinMsgWhenEmpty();
    // The finish message goes out first, so its receivers run before the item starts home, and
    // they may refill the list to keep it out.
    if (targetTrans.empty() && isBackHomeWhenFinish) {
        if (ActionTriggerItem* item = Item()) item->BackHome();
    }
    return true;
}

void ItemActionTrigger::ActionStart(int index) {
    if (index < 0 || index >= static_cast<int>(targetTrans.size()) || !targetTrans[index]) {
        engine::Log::Warning("ActionStart: no target at index " + std::to_string(index));
        return;
    }
    // Copies the handle because a listener of triggerEvent may change the list, after which the
    // index could name another target or none.
    engine::Ref<Transform> target = targetTrans[index];
    triggerEvent.Invoke(target->gameObject());
    if (!target) return;
    if (auto* launcher = target->gameObject()->GetComponent<DragItemAnimLauncher>()) {
        ActionTriggerItem* item = Item();
        launcher->AnimPlay(item ? item->ItemBehaviour()->gameObject() : nullptr);
    }
}

void ItemActionTrigger::ActionStart_old(int index) {
    // Disarming comes before the index check, so even a call with a bad index stops the testing
    // until the next SetActive.
    isActive = false;
    if (ActionTriggerItem* item = Item()) item->ActionStart();
    if (index < 0 || index >= static_cast<int>(targetTrans.size()) || !targetTrans[index]) {
        engine::Log::Warning("ActionStart_old: no target at index " + std::to_string(index));
        return;
    }
    triggerEvent.Invoke(targetTrans[index]->gameObject());
}

void ItemActionTrigger::SetActive() {
    isActive = true;
    // Missing entries go first, so a list holding only destroyed targets shows no hint.
    DropMissingTargets();
    if (!targetTrans.empty() && isShowGuide) ShowGuide();
}

void ItemActionTrigger::Setdeactive() { isActive = false; }

void ItemActionTrigger::ShowGuide() {
    ShowHint(targetTrans, IsTriggerInOrder, guideTypeIsHand, transform());
}

void ItemActionTrigger::ContinueCtrl() {
    if (!BackHomeWhenDone(targetTrans, Item())) SetActive();
}

void ItemActionTrigger::AddPoint() {
    // Start fills an empty checkPoint with the item's node, so this adds a child only before that
    // or when no item was found.
    if (!checkPoint) checkPoint = MethodExtensionForTransform::AddChildRect(transform(), "CheckPoint");
}

void ItemActionTrigger::Reflect(engine::TypeBuilder<ItemActionTrigger>& t) {
    t.Method("SetActive", &ItemActionTrigger::SetActive)
        .Method("Setdeactive", &ItemActionTrigger::Setdeactive)
        .Method("ContinueCtrl", &ItemActionTrigger::ContinueCtrl)
        .Method("ShowGuide", &ItemActionTrigger::ShowGuide)
        .Method("ActionStart", &ItemActionTrigger::ActionStart)
        .Method("ActionStart_old", &ItemActionTrigger::ActionStart_old)
        .Method("AddPoint", &ItemActionTrigger::AddPoint);
}
