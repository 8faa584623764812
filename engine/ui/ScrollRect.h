// A scroll rectangle: dragging moves the content rectangle inside the viewport (the scroll
// rectangle's own rectangle when no viewport is set) along the allowed axes, by the pointer's
// movement in the viewport's local space.
//
// Movement types: Unrestricted lets the content go anywhere; Clamped never lets the content's bounds
// leave the viewport's bounds (a content smaller than the viewport is treated as viewport-sized,
// grown around its pivot, so it stays put); Elastic lets a drag pull the content past the edge with
// resistance (overshoot d becomes (1 - 1 / (|d| * 0.55 / viewSize + 1)) * viewSize) and springs it
// back after release within about `elasticity` seconds. With inertia the content keeps the drag's
// speed after release and slows by decelerationRate per second (unscaled time).
//
// normalizedPosition: x 0 shows the content's left edge, 1 its right edge; y 0 shows the bottom,
// 1 the top. An axis where the content is not larger than the viewport reads 0 and ignores sets.
// onValueChanged is raised with the normalised position whenever the content moves (drag, sets,
// scrollbars, spring and inertia; a move made from outside is noticed in LateUpdate). Linked
// scrollbars show the position and the visible share, and moving them moves the content.
//
// The drag hooks are virtual so a derived list can extend them (call the base first).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Scrollbar;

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
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    bool dragging() const { return dragging_; }
    // Stops inertia and spring motion (a drag in progress goes on).
    void StopMovement() { velocity_ = {}; }

    RectTransform* viewRect() const;
    // The content's bounds and the viewport's rectangle, both in the viewport's local space.
    Rect ContentBoundsInView() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content to an anchored position (axes that do not scroll keep theirs) and raises
    // onValueChanged if it moved.
    virtual void SetContentAnchoredPosition(Vector2 position);
    // The offset that brings the content back inside the view after moving it by `delta` (zero for
    // Unrestricted).
    Vector2 CalculateOffset(Vector2 delta) const;

private:
    void SetNormalizedPositionAxis(float value, int axis);
    void ContentChanged();
    void UpdateScrollbars();
    void OnHorizontalScrollbar(float v) { SetNormalizedPositionAxis(v, 0); }
    void OnVerticalScrollbar(float v) { SetNormalizedPositionAxis(v, 1); }
    void Listen(bool on);

    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    bool dragging_ = false;
    bool listening_ = false;
    bool updatingScrollbars_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 velocity_;
    Vector2 prevPosition_;  // content position at the last LateUpdate (for the drag speed)
    Vector2 lastSeen_;      // content position when onValueChanged was last raised
    Rect AdjustedContentBounds() const;
};

}  // namespace engine
