// A scroll rectangle: dragging moves the content rectangle inside the viewport (the scroll
// rectangle's own rectangle when no viewport is set) along the allowed axes. With the Clamped
// movement type the content never leaves the viewport's bounds; Unrestricted lets it go anywhere;
// Elastic behaves as Clamped (no spring-back animation, no inertia: the content stops on release).
//
// normalizedPosition: x 0 shows the content's left edge, 1 its right edge; y 0 shows the bottom,
// 1 the top. An axis where the content is not larger than the viewport reads 0 and ignores sets.
// onValueChanged is raised with the normalised position whenever the content moves.
//
// The drag hooks are virtual so a derived list can extend them (call the base first).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect, Behaviour)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    bool dragging() const { return dragging_; }
    // Stops a drag in progress: later drag events of the same press move nothing.
    void StopMovement() { dragging_ = false; }

    RectTransform* viewRect() const;
    // The content's and the viewport's rectangles in the viewport's local space.
    Rect ContentBoundsInView() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    // Moves the content to an anchored position (clamped by the movement type) and raises
    // onValueChanged if it moved.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // The offset that brings the content back inside the view when moved by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPositionAxis(float value, int axis);
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
};

}  // namespace engine
