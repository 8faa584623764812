/*
 * Picks visible nodes and turns nodes into their objects; both GetActiveTran overloads rest on
 * IsActiveTran and stop at the first hit.
 */
#include "foundation/tools/TransformTools.h"

#include "engine/ui/CanvasGroup.h"

bool TransformTools::IsActiveTran(engine::Transform* node) {
    // Only the object's own active flag and its own group are looked at; an inactive or faded
    // ancestor does not change the answer.
    if (!node || !node->gameObject()->activeSelf()) return false;
    const engine::CanvasGroup* group = node->gameObject()->GetComponent<engine::CanvasGroup>();
    return !group || group->alpha() > 0.3f;
}

engine::Transform* TransformTools::GetActiveTran(const std::vector<engine::Transform*>& nodes) {
    for (engine::Transform* t : nodes)
        if (IsActiveTran(t)) return t;
    return nullptr;
}

engine::Transform* TransformTools::GetActiveTran(engine::Transform* parent) {
    if (!parent) return nullptr;
    return GetActiveTran(parent->Children());
}

std::vector<engine::GameObject*> TransformTools::Tran2GameObject(const std::vector<engine::Transform*>& nodes) {
    std::vector<engine::GameObject*> out;
    // Empty entries are dropped, so indexes in the result may not line up with those in nodes.
    for (engine::Transform* t : nodes)
        if (t) out.push_back(t->gameObject());
    return out;
}
