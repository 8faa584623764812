/*
 * Detects targets by physics colliders under the check point instead of by distance. Each armed
 * frame the colliders are gathered, filtered by the target list and reduced to those with a
 * TriggerActivation; then InTriggerEvent is raised for each, or OutTriggerEvent when there were
 * none. Gathering ends before the first event, so listeners cannot disturb the physics results.
 */
#include "interaction/drag/ItemActionTrigger3.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "interaction/triggers/TriggerActivation.h"

void ItemActionTrigger3::Update() {
    if (isActive) TriggerCheck();
}

void ItemActionTrigger3::TriggerCheck() { TriggerCheck(CheckPosition()); }

void ItemActionTrigger3::TriggerCheck(engine::Vector3 position) {
    const engine::Vector2 p{position.x, position.y};
    // castLayerMask counts only when the target list is empty and the mask is not 0; otherwise the
    // default raycast layers apply.
    const int mask = targetTrans.empty() && castLayerMask.value != 0 ? castLayerMask.value
                                                                    : engine::Physics2D::DefaultRaycastLayers;
    // Markers found are kept as handles: a listener may destroy anything.
    std::vector<engine::Ref<TriggerActivation>> found;
    // Start and end are the same point, so the line cast acts as a point test.
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll(p, p, mask)) {
        engine::Collider2D* collider = hit.collider.Get();
        if (!collider) continue;
        engine::Transform* node = collider->transform();
        // With a target list, the collider must sit on a listed node itself; one on a child of a
        // target does not count.
        if (!targetTrans.empty() &&
            std::none_of(targetTrans.begin(), targetTrans.end(), [node](const auto& t) { return t.Get() == node; }))
            continue;
        if (auto* marker = collider->gameObject()->GetComponent<TriggerActivation>()) found.emplace_back(marker);
    }
    for (auto& marker : found)
        if (TriggerActivation* m = marker.Get()) InTrigger(position, m);
    // Raised on every armed frame without a marker, not just on leaving one. A marker destroyed by
    // a listener still counts as found.
    if (found.empty()) OutTrigger();
}

void ItemActionTrigger3::InTrigger(engine::Vector3 position, TriggerActivation* trigger) {
    InTriggerEvent.Invoke(position, trigger ? trigger->gameObject() : nullptr);
}

void ItemActionTrigger3::OutTrigger() { OutTriggerEvent.Invoke(); }

void ItemActionTrigger3::SetActive() {
    isActive = true;
    if (targetTrans.empty() || !isShowGuide) return;
    std::vector<engine::Ref<engine::Transform>> targets = targetTrans;
    for (auto& t : targets)
        if (engine::Transform* node = t.Get()) node->gameObject()->SendMessage("ShowGuide");
}

void ItemActionTrigger3::Reflect(engine::TypeBuilder<ItemActionTrigger3>& t) {
    // The cast picks the overload without parameters, since the name alone is ambiguous.
    t.Method("TriggerCheck", static_cast<void (ItemActionTrigger3::*)()>(&ItemActionTrigger3::TriggerCheck))
        .Method("OutTrigger", &ItemActionTrigger3::OutTrigger);
}
