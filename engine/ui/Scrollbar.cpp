/*
 * Turns a drag of the handle into a 0..1 value, and that value back into the handle's anchors.
 * OnBeginDrag records where on the handle the press landed, and OnDrag takes that offset off the
 * pointer's place in the sliding area. Value changes end in Set, which moves the handle before
 * listeners run.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Scrollbar::Set(float v, bool notify) {
    v = Mathf::Clamp01(v);
    // Stops are evenly spaced with both ends included: with 5 steps, 0.3 becomes round(1.2) / 4 =
    // 0.25.
    if (numberOfSteps_ > 1) v = std::round(v * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

RectTransform* Scrollbar::Area() const {
    RectTransform* h = handleRect.Get();
    return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.Get();
    if (!h) return;
    // Value 0.25 with size 0.2 gives anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = value_ * (1 - size_);
    if (Reversed()) start = 1 - start - size_;
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    (Axis() == 0 ? mn.x : mn.y) = start;
    (Axis() == 0 ? mx.x : mx.y) = start + size_;
    h->SetAnchors(mn, mx);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Cleared first, so a press outside the handle centres it on the pointer.
    grabOffset_ = {};
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    RectTransform* h = handleRect.Get();
    Vector2 local;
    if (h && RectTransformUtility::RectangleContainsScreenPoint(h, e.pressPosition, e.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(h, e.pressPosition, e.pressEventCamera(), local))
        grabOffset_ = local - h->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    RectTransform* area = Area();
    RectTransform* h = handleRect.Get();
    if (!area || !h) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local)) return;
    Rect r = area->rect();
    int a = Axis();
    float areaSize = a == 0 ? r.width : r.height;
    float handleSize = areaSize * size_;
    float remaining = areaSize - handleSize;
    // A handle that fills the area has no travel to divide by.
    if (remaining <= 0) return;
    float centre = (a == 0 ? local.x - grabOffset_.x - r.x : local.y - grabOffset_.y - r.y);
    float t = (centre - handleSize * 0.5f) / remaining;
    SetValue(Reversed() ? 1 - t : t);
}

}  // namespace engine
