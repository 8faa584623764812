/*
 * Scans a list once for the nearest node that carries a 2D collider, measuring between node
 * positions and not to the collider's outline.
 */
#include "foundation/tools/VectorTools.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

engine::Transform* VectorTools::GetClosestTran(engine::Transform* node, const std::vector<engine::Transform*>& nodes) {
    if (!node) return nullptr;
    engine::Vector3 here = node->position();
    engine::Transform* best = nullptr;
    float bestDistance = 0;
    for (engine::Transform* t : nodes) {
        if (!t || !t->gameObject()->GetComponent<engine::Collider2D>()) continue;
        float d = engine::Vector3::Distance(here, t->position());
        // The starting bestDistance of 0 is never compared, because the first qualifying entry is
        // taken through !best.
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}
