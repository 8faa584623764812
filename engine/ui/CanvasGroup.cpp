/*
 * Combines the CanvasGroup settings that apply to a transform by walking from it up to the root.
 * The three queries share ForEachGroup: the alpha query multiplies over the whole walk, while the
 * two permission queries end it at the first group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Calls f(group) for each group that counts for `t`, nearest first; f returns false to stop.
template <class F>
void ForEachGroup(const Transform* t, F f) {
    for (; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!g->activeInHierarchy()) continue;
        bool stop = false;
        for (const auto& c : g->Components()) {
            if (!c->Type().IsA(CanvasGroup::StaticType())) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->enabled()) continue;
            if (!f(*group)) return;
            // The walk ends after this object's components are done, so a second enabled group on
            // the same object still counts.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 on the path give 0.2; no group gives 1.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts()) ok = false;
        return ok;
    });
    return ok;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    ForEachGroup(t, [&](const CanvasGroup& g) {
        if (!g.interactable()) ok = false;
        return ok;
    });
    return ok;
}

}  // namespace engine
