// Base of interactive widgets (buttons, sliders, scrollbars): an interactable flag that also obeys
// the groups above (a group with interactable off switches every widget below it off). A widget
// handles press, release, enter and exit itself, so a press on it never bubbles to its parents, even
// when it is not interactable.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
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

    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

    // Derived widgets call these first when they override them.
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override { pointerInside_ = true; }
    void OnPointerExit(PointerEventData& e) override { pointerInside_ = false; }

protected:
    void OnDisable() override { pointerDown_ = pointerInside_ = false; }
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
