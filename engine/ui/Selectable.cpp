/*
 * Answers whether a widget accepts input now and tracks the left button's press for the widgets
 * built on it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

RectTransform* Selectable::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

}  // namespace engine

namespace engine {

// The press is recorded without asking IsInteractable; derived widgets make that test before
// acting.
void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}

}  // namespace engine
