// A group over a subtree: alpha multiplies down the hierarchy, `interactable` and `blocksRaycasts`
// switch widgets and pointer hits off for everything below. Groups combine through ancestors until a
// group with `ignoreParentGroups` (that group still counts, the ones above it do not). A disabled
// group, or one on an inactive object, counts as absent.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup, Behaviour)
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // ---- the combined effect of the groups on `t` and its ancestors ----
    static float EffectiveAlpha(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
    static bool AllowsInteraction(const Transform* t);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
