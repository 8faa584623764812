/*
 * Maps a press or drag along the track to a value, and the value to the anchors of the fill and
 * the handle. Pointer input goes through UpdateDrag to a 0..1 fraction, then through
 * SetNormalizedValue to Set. Set stores the value and redraws before it notifies, so a listener
 * sees the widget already in its new state.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::Set(float v, bool notify) {
    // The bounds are sorted because minValue may be above maxValue, which makes the slider run
    // backwards.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

RectTransform* Slider::Track() const {
    if (RectTransform* h = handleRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return rectTransform();
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Axis();
    if (RectTransform* f = fillRect.Get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        float& lo = axis == 0 ? mn.x : mn.y;
        float& hi = axis == 0 ? mx.x : mx.y;
        // A reversed fill stays attached to the far end: t = 0.25 spans 0.75 to 1.
        if (Reversed()) {
            lo = 1 - t;
            hi = 1;
        } else {
            lo = 0;
            hi = t;
        }
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 mn = h->anchorMin(), mx = h->anchorMax();
        float p = Reversed() ? 1 - t : t;
        (axis == 0 ? mn.x : mn.y) = p;
        (axis == 0 ? mx.x : mx.y) = p;
        h->SetAnchors(mn, mx);
    }
}

void Slider::UpdateDrag(PointerEventData& e) {
    RectTransform* track = Track();
    if (!track) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, e.position, e.pressEventCamera(), local)) return;
    Rect r = track->rect();
    float size = Axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Local coordinates start at the pivot, so the rectangle's edge is subtracted first. On a 200
    // wide track, 50 from the left edge gives 0.25, or 0.75 when reversed.
    float t = ((Axis() == 0 ? local.x - r.x : local.y - r.y)) / size;
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base runs first so the press is tracked even when the slider does not react.
    Selectable::OnPointerDown(e);
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace engine
