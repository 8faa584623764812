/*
 * Tests targets by plain distance and starts the animation of the first one in reach, at most one
 * per frame. It replaces the base's frame test and arming step but keeps its binding, check point
 * and ActionStart.
 */
#include "interaction/drag/ItemActionTrigger2.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/ui/CoordinateConversion.h"

void ItemActionTrigger2::Update() {
    if (!isActive || targetTrans.empty()) return;
    DropMissingTargets();
    if (targetTrans.empty()) return;
    const engine::Vector3 c = CheckPosition();
    const engine::Vector2 p{c.x, c.y};
    const float radius = distance * CoordinateConversion::UIDistance2World();
    for (size_t i = 0; i < targetTrans.size(); ++i) {
        engine::Transform* target = targetTrans[i].Get();
        if (!target) continue;
        const engine::Vector3 t = target->position();
        const float d = engine::Vector2::Distance(p, {t.x, t.y});
        if (d < radius) {
            engine::Log::Info("distance:" + std::to_string(d));
            ActionStart(static_cast<int>(i));
            // ActionStart removes nothing itself, so the message goes out only if something it
            // called emptied the list.
            SendFinMsgWhenEmpty();
            break;
        }
        if (IsTriggerInOrder) break;
    }
}

void ItemActionTrigger2::SetActive() {
    isActive = true;
    if (targetTrans.empty() || !isShowGuide) return;
    // Iterates over a copy because a receiver of the message may change targetTrans.
    std::vector<engine::Ref<engine::Transform>> targets = targetTrans;
    for (auto& t : targets)
        if (engine::Transform* node = t.Get()) node->gameObject()->SendMessage("ShowGuide");
}
