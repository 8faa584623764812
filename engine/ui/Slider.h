// A slider: a value between minValue and maxValue (whole numbers optional) set by pressing or
// dragging along its track. The track is the parent rectangle of the handle (else of the fill, else
// the slider's own rectangle). The fill rectangle's anchors and the handle's anchors follow the value.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler {
    ENGINE_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider&) = default;

    float value() const { return value_; }
    // Clamps (and rounds with wholeNumbers); raises onValueChanged when the value changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(t))); }

    float minValue() const { return minValue_; }
    void SetMinValue(float v) { minValue_ = v; Set(value_, true); }
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v) { maxValue_ = v; Set(value_, true); }
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v) { wholeNumbers_ = v; Set(value_, true); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void UpdateDrag(PointerEventData& e);
    RectTransform* Track() const;
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine
