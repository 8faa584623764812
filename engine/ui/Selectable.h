// Base of interactive widgets (buttons, sliders, scrollbars): an interactable flag that also obeys
// the groups above (a group with interactable off switches every widget below it off).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour {
    ENGINE_COMPONENT(Selectable, Behaviour)
public:
    Selectable() = default;
    Selectable(const Selectable&) = default;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // Own flag, the groups above, active and enabled.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;

    RectTransform* rectTransform() const;

protected:
    bool interactable_ = true;
};

}  // namespace engine
