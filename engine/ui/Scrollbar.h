// A scrollbar: a value in 0..1 and a handle size in 0..1 (the visible share). The handle slides in
// its parent rectangle (the sliding area); dragging it moves the value, keeping the point where it
// was grabbed under the pointer. Value 0 puts the handle at the start of the direction (left for
// LeftToRight, bottom for BottomToTop). The handle's anchors follow value and size.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
    ENGINE_COMPONENT(Scrollbar, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    float value() const { return value_; }
    // Clamps to 0..1 (and to steps when numberOfSteps > 1); raises onValueChanged when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s) { size_ = Mathf::Clamp01(s); UpdateVisuals(); }
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int n) { numberOfSteps_ = n; Set(value_, true); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }

    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void UpdateVisuals();

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    RectTransform* Area() const;
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Vector2 grabOffset_;
};

}  // namespace engine
