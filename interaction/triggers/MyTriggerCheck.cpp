/*
 * Prepares the listed targets to be hit by a cast, then turns the physics hits under the check
 * point into enter and leave events. Check relies on InitWithGO for the fallback check point and
 * for the targets' colliders. Two fields carry state between checks: lastPos decides whether to
 * cast, isInTrigger whether a miss raises an event.
 */
#include "interaction/triggers/MyTriggerCheck.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "interaction/triggers/TriggerActivation.h"

void MyTriggerCheck::InitWithGO(engine::GameObject* parent) {
    if (!checkPoint && parent) checkPoint = parent->transform();
    for (auto& target : targetTriggers) {
        engine::GameObject* obj = target.Get();
        if (!obj) continue;
        obj->GetOrAddComponent<TriggerActivation>();
        auto* box = obj->GetOrAddComponent<engine::BoxCollider2D>();
        engine::Vector2 size{100, 100};
        if (obj->GetComponent<engine::Image>())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform())) size = rect->rect().size();
        // Also resizes a box collider the object already had.
        box->SetSize(size);
    }
}

bool MyTriggerCheck::IsTarget(const engine::GameObject* obj) const {
    for (const auto& t : targetTriggers)
        if (t.Get() == obj) return true;
    return false;
}

void MyTriggerCheck::Check() {
    engine::Transform* point = checkPoint.Get();
    if (!point) {
        if (!missingCheckPointLogged_) engine::Log::Warning("MyTriggerCheck: checkPoint is null");
        missingCheckPointLogged_ = true;
        return;
    }
    engine::Vector3 p = point->position();
    if (engine::Vector3::Distance(lastPos, p) <= DetectionErrorValue) return;
    // Moved on only by a cast, so slow drift adds up: with 0.2 allowed and steps of 0.15, the
    // first step is skipped and the second, at 0.30, casts.
    lastPos = p;

    int mask = engine::Physics2D::DefaultRaycastLayers;
    if (targetTriggers.empty() && castLayerMask.value != 0) mask = castLayerMask.value;
    engine::Vector2 p2{p.x, p.y};
    for (const auto& hit : engine::Physics2D::LinecastAll(p2, p2, mask)) {
        engine::Collider2D* collider = hit.collider.Get();
        if (!collider) continue;
        engine::GameObject* obj = collider->gameObject();
        bool found = targetTriggers.empty() ? obj->GetComponent<TriggerActivation>() != nullptr : IsTarget(obj);
        if (found) {
            InTriggerActionInvoke(p, obj);
            // The first match ends the check, so overlapping triggers raise one event and the
            // leave event below is not reached.
            return;
        }
    }
    OutTriggerActionInvoke();
}

void MyTriggerCheck::InTriggerActionInvoke(engine::Vector3 position, engine::GameObject* collisionGO) {
    isInTrigger = true;
    InTriggerEvent.Invoke(position, collisionGO);
}

void MyTriggerCheck::OutTriggerActionInvoke() {
    if (!isInTrigger) return;
    // Cleared before the event, so a listener that checks again and misses raises no second one.
    isInTrigger = false;
    OutTriggerEvent.Invoke();
}
