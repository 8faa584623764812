/*
 * While armed, compares the check point with the targets each frame in the x/y plane and takes one
 * of two paths. A one-time hit goes through ActionStart, which disarms the trigger, while a rub is
 * handed to the target's DragItemContinuousAnim and leaves it armed. Start ties arming to the drag
 * item's start and stop events. After a hit, ContinueCtrl or SetActive has to be called before
 * testing resumes.
 */
#include "interaction/drag/ItemActionTrigger4.h"

#include "interaction/drag/ItemActionTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/guide/Guide.h"

using engine::Transform;
using engine::Vector2;

namespace {
// Applies to one-time hits only: with `distance` 50 a hit counts within 75 UI units, a rub within
// 50.
constexpr float kOneTimeFactor = 1.5f;
// In world units, per tested frame, so an item resting on a target does not count as rubbing it.
constexpr float kMinRubMove = 0.01f;
}  // namespace

// When binding gives no item, no listener is added and `checkPoint` stays as it was; Update then
// falls back to this node.
void ItemActionTrigger4::Start() {
    DragItem* item = ItemActionTrigger::BindDragItem(this, parentDragItem, warnedNoDragItem_);
    if (!item) return;
    item->ChildActionStartEvent.AddListener(engine::Action<>::Method(this, &ItemActionTrigger4::SetActive));
    item->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &ItemActionTrigger4::Setdeactive));
    if (!checkPoint) checkPoint = item->transform();
}

void ItemActionTrigger4::DropMissingTargets() { ItemActionTrigger::DropMissing(targetTrans); }

void ItemActionTrigger4::Update() {
    if (!isActive || targetTrans.empty()) return;
    DropMissingTargets();
    if (targetTrans.empty()) return;
    Transform* cp = checkPoint.Get();
    const engine::Vector3 c = (cp ? cp : transform())->position();
    const Vector2 p{c.x, c.y};
    // `distance` is in UI units, the positions are in world units.
    const float radius = distance * CoordinateConversion::UIDistance2World();
    for (size_t i = 0; i < targetTrans.size(); ++i) {
        Transform* target = targetTrans[i].Get();
        if (!target) continue;
        const engine::Vector3 t = target->position();
        const float d = Vector2::Distance(p, {t.x, t.y});
        if (is1Time1Target) {
            if (d < radius * kOneTimeFactor) {
                engine::Log::Info("distance:" + std::to_string(d));
                engine::Log::Info("targetName:" + target->gameObject()->name);
                ActionStart(static_cast<int>(i));
                // ActionStart can shorten the list and its listeners can change it, so the loop
                // must not go on.
                break;
            }
            // In order, only the front target is tested; a later one in reach waits its turn. The
            // rub path does not look at this flag.
            if (IsTriggerInOrder) break;
        } else {
            engine::Log::Info("距离" + std::to_string(d));
            const float moved = Vector2::Distance(p, lastPos_);
            if (d < radius) engine::Log::Info("移动距离" + std::to_string(moved));
            // With a radius of 0.5, d 0.3 and a move of 0.02 count as a rub; the same d with a
            // move of 0.005 does not.
            if (d < radius && moved > kMinRubMove) {
                auto* anim = target->gameObject()->GetComponent<DragItemContinuousAnim>();
                if (!anim) {
                    engine::Log::Error("不存在 DragItemContinuousAnim");
                } else if (anim->Action1Time(parentDragItem.Get())) {
                    // Action1Time gets the chance to run other code, so the entry is erased only
                    // if this target still stands at index i.
                    if (i < targetTrans.size() && targetTrans[i].Get() == target)
                        targetTrans.erase(targetTrans.begin() + static_cast<std::ptrdiff_t>(i));
                    if (targetTrans.empty() && isBackHomeWhenFinish)
                        if (DragItem* item = parentDragItem.Get()) item->BackHome();
                    // Reached only when Action1Time returned true; on false the loop tries the
                    // next target.
                    break;
                }
            }
        }
    }
    lastPos_ = p;
}

// Disarms before the event, so a listener that re-arms the trigger is not overruled. The entry is
// removed after the event, so listeners still find the target in `targetTrans`. A bad index only
// warns, but by then the trigger is disarmed and the item's ActionStart has been called.
void ItemActionTrigger4::ActionStart(int index) {
    isActive = false;
    if (DragItem* item = parentDragItem.Get()) item->ActionStart();
    if (index < 0 || index >= static_cast<int>(targetTrans.size()) || !targetTrans[index]) {
        engine::Log::Warning("ActionStart: no target at index " + std::to_string(index));
        return;
    }
    // A copy of the reference, because listeners may reorder or shorten the list; the erase below
    // happens only if the same target is still at `index`.
    engine::Ref<Transform> target = targetTrans[index];
    triggerEvent.Invoke(target->gameObject());
    if (index < static_cast<int>(targetTrans.size()) && targetTrans[index] == target)
        targetTrans.erase(targetTrans.begin() + index);
}

void ItemActionTrigger4::SetActive() {
    isActive = true;
    DropMissingTargets();
    if (!targetTrans.empty() && isShowGuide) ShowGuide();
}

void ItemActionTrigger4::Setdeactive() { isActive = false; }

void ItemActionTrigger4::ShowGuide() {
    ItemActionTrigger::ShowHint(targetTrans, IsTriggerInOrder, guideTypeIsHand, transform());
}

void ItemActionTrigger4::ContinueCtrl() {
    if (!ItemActionTrigger::BackHomeWhenDone(targetTrans, parentDragItem.Get())) SetActive();
}

// Once Start has bound an item `checkPoint` is filled, and this adds nothing.
void ItemActionTrigger4::AddPoint() {
    if (!checkPoint) checkPoint = MethodExtensionForTransform::AddChildRect(transform(), "CheckPoint");
}

void ItemActionTrigger4::Reflect(engine::TypeBuilder<ItemActionTrigger4>& t) {
    t.Method("SetActive", &ItemActionTrigger4::SetActive)
        .Method("Setdeactive", &ItemActionTrigger4::Setdeactive)
        .Method("ContinueCtrl", &ItemActionTrigger4::ContinueCtrl)
        .Method("ShowGuide", &ItemActionTrigger4::ShowGuide)
        .Method("ActionStart", &ItemActionTrigger4::ActionStart)
        .Method("AddPoint", &ItemActionTrigger4::AddPoint);
}
