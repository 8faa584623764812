/*
 * Scrolls a content rectangle inside a view by dragging, inertia, elastic return and normalised
 * positions, and keeps scrollbars in step. Dragging, LateUpdate and the normalised setters each
 * work out an anchored position and pass it to SetContentAnchoredPosition, which holds locked axes
 * still and reports real changes through ContentChanged. Bounds are measured in the view's local
 * space, and CalculateOffset turns them into the correction that closes a gap at an edge.
 * LateUpdate compares with positions stored earlier to notice outside moves and to derive the drag
 * speed.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }

float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows ever more slowly and stays below viewSize however far the pull goes: 100 past the edge
    // of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

// Critically damped approach of `target` (the usual game smoothing step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has passed the target: from 0 towards 10, a result of 10.5 is pinned to
    // 10 and the speed dropped, so the motion cannot swing around the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out so that the first corner sets both ends. Taking all four corners gives the
    // enclosing upright box even when the content is turned against the view.
    Vector2 mn{Mathf::MaxValue, Mathf::MaxValue}, mx{Mathf::MinValue, Mathf::MinValue};
    for (Vector3 w : corners) {
        Vector3 l = v->InverseTransformPoint(w);
        mn = {std::min(mn.x, l.x), std::min(mn.y, l.y)};
        mx = {std::max(mx.x, l.x), std::max(mx.y, l.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}

Rect ScrollRect::AdjustedContentBounds() const {
    Rect c = ContentBoundsInView();
    Rect v = ViewBounds();
    RectTransform* ct = content.Get();
    Vector2 pivot = ct ? ct->pivot() : Vector2{0.5f, 0.5f};
    // Content smaller than the view is padded to the view's size, shared out by the pivot: 60 wide
    // in a view of 100, pivot 0 adds all 40 on the right and pivot 1 all on the left. Short
    // content thereby rests on its pivot's side, and nothing counts as hidden.
    if (c.width < v.width) {
        float excess = v.width - c.width;
        c.x -= excess * pivot.x;
        c.width = v.width;
    }
    if (c.height < v.height) {
        float excess = v.height - c.height;
        c.y -= excess * pivot.y;
        c.height = v.height;
    }
    return c;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect c = AdjustedContentBounds();
    Rect v = ViewBounds();
    if (horizontal) {
        float mn = c.xMin() + delta.x, mx = c.xMax() + delta.x;
        // Gaps after the proposed move. With the view at 0 to 100 and content at -50 to 150, a
        // delta of 80 puts the left edge at 30, so the offset is -30 and the net move 50.
        float minOffset = v.xMin() - mn, maxOffset = v.xMax() - mx;
        // The padded content is at least as wide as the view, so at most one edge can have a gap;
        // the 0.001 absorbs rounding.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float mn = c.yMin() + delta.y, mx = c.yMax() + delta.y;
        float minOffset = v.yMin() - mn, maxOffset = v.yMax() - mx;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    Rect c = AdjustedContentBounds();
    Rect v = ViewBounds();
    Vector2 out;
    float hx = c.width - v.width, hy = c.height - v.height;
    // 0 shows the left or bottom end, 1 the right or top: a view of 0 to 100 over content of -50
    // to 150 gives 50 / 100 = 0.5. An axis with nothing hidden reports 0, and elastic overshoot
    // goes outside 0 to 1.
    if (hx > 0.001f) out.x = (v.xMin() - c.xMin()) / hx;
    if (hy > 0.001f) out.y = (v.yMin() - c.yMin()) / hy;
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionAxis(p.x, 0);
    SetNormalizedPositionAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
    RectTransform* ct = content.Get();
    if (!ct) return;
    Rect c = AdjustedContentBounds();
    Rect v = ViewBounds();
    float hidden = axis == 0 ? c.width - v.width : c.height - v.height;
    if (hidden <= 0.001f) return;
    // The reverse of normalizedPosition: with 100 hidden and the view starting at 0, a value of
    // 0.25 wants the content's edge at -25, so content at -50 moves by 25.
    float targetMin = (axis == 0 ? v.xMin() : v.yMin()) - value * hidden;
    Vector2 pos = ct->anchoredPosition();
    Axis(pos, axis) += targetMin - (axis == 0 ? c.xMin() : c.yMin());
    SetContentAnchoredPosition(pos);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* ct = content.Get();
    if (!ct) return;
    Vector2 cur = ct->anchoredPosition();
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    // No move, no event: this keeps onValueChanged quiet on frames where nothing scrolls.
    if (position == cur) return;
    ct->SetAnchoredPosition(position);
    ContentChanged();
}

void ScrollRect::ContentChanged() {
    // Recorded before the event, so LateUpdate does not report the same move again.
    if (RectTransform* ct = content.Get()) lastSeen_ = ct->anchoredPosition();
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

Scrollbar* ScrollRect::horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
Scrollbar* ScrollRect::verticalScrollbar() const { return verticalScrollbar_.Get(); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // Must come before the assignment, while the reference still leads to the old scrollbar whose
    // listener has to go.
    Listen(false);
    horizontalScrollbar_ = s;
    if (isActiveAndEnabled()) Listen(true);
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    Listen(false);
    verticalScrollbar_ = s;
    if (isActiveAndEnabled()) Listen(true);
    UpdateScrollbars();
}

void ScrollRect::Listen(bool on) {
    // Repeated calls change nothing, so a scrollbar never gets the same listener twice.
    if (on == listening_) return;
    listening_ = on;
    auto h = Action<float>::Method(this, &ScrollRect::OnHorizontalScrollbar);
    auto v = Action<float>::Method(this, &ScrollRect::OnVerticalScrollbar);
    if (Scrollbar* s = horizontalScrollbar_.Get()) on ? s->onValueChanged.AddListener(h) : s->onValueChanged.RemoveListener(h);
    if (Scrollbar* s = verticalScrollbar_.Get()) on ? s->onValueChanged.AddListener(v) : s->onValueChanged.RemoveListener(v);
}

void ScrollRect::UpdateScrollbars() {
    // The flag stops the method from entering itself should setting a scrollbar lead back here.
    if (updatingScrollbars_ || !content) return;
    updatingScrollbars_ = true;
    Rect c = AdjustedContentBounds();
    Rect v = ViewBounds();
    Vector2 n = normalizedPosition();
    if (Scrollbar* s = horizontalScrollbar_.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25.
        s->SetSize(c.width > 0 ? Mathf::Clamp01(v.width / c.width) : 1);
        // Set without notifying, or the scrollbar would scroll the content in return.
        s->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* s = verticalScrollbar_.Get()) {
        s->SetSize(c.height > 0 ? Mathf::Clamp01(v.height / c.height) : 1);
        s->SetValueWithoutNotify(n.y);
    }
    updatingScrollbars_ = false;
}

void ScrollRect::OnEnable() {
    Listen(true);
    // Both start at the present position, so the first LateUpdate sees neither an outside move nor
    // a jump in drag speed.
    if (RectTransform* ct = content.Get()) prevPosition_ = lastSeen_ = ct->anchoredPosition();
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    Listen(false);
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // A press alone halts coasting content, before any drag begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* ct = content.Get();
    RectTransform* v = viewRect();
    if (!ct || !v) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position, e.pressEventCamera(), pointerStartLocal_))
        return;
    contentStartPosition_ = ct->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    RectTransform* ct = content.Get();
    RectTransform* v = viewRect();
    if (!ct || !v) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(v, e.position, e.pressEventCamera(), local)) return;
    // Measured from the start of the drag, not from the last event, so damping and clamping do not
    // build up and the content meets the pointer again on the way back.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - ct->anchoredPosition());
    position += offset;
    // The offset has put the content exactly on the edge; taking off the damped part lets it hang
    // over. Pulled 100 too far in a view of 200, it shows about 43 of overshoot.
    if (movementType == MovementType::Elastic) {
        Rect vb = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // The velocity is kept, as LateUpdate coasts on it.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* ct = content.Get();
    if (!ct) return;
    // Catches content moved by other code, which did not pass through SetContentAnchoredPosition.
    if (ct->anchoredPosition() != lastSeen_) ContentChanged();
    // An axis switched off (even during a press) stops at once and keeps no speed for later.
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    float dt = Engine::Get().unscaledDeltaTime();
    // The drag speed below divides by dt, so a frame without time ends here.
    if (dt <= 0) return;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 pos = ct->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Chosen per axis: one can spring back to its edge while the other still coasts.
            if (movementType == MovementType::Elastic && AxisOf(offset, a) != 0) {
                float speed = Axis(velocity_, a);
                Axis(pos, a) = SmoothDamp(AxisOf(pos, a), AxisOf(pos, a) + AxisOf(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(velocity_, a) = speed;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of the frame rate: at a rate of
                // 0.1, a speed of 1000 is 100 after one second. Speeds under 1 are cut to 0 so
                // that the motion ends.
                Axis(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(Axis(velocity_, a)) < 1) Axis(velocity_, a) = 0;
                Axis(pos, a) += Axis(velocity_, a) * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        // Coasting may have carried the content past an edge in this step, so the new position is
        // corrected before it is applied.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - ct->anchoredPosition());
        SetContentAnchoredPosition(pos);
    }
    if (dragging_ && inertia) {
        Vector2 v = (ct->anchoredPosition() - prevPosition_) / dt;
        // Smooths out uneven pointer input: at dt 0.02 the velocity moves a fifth of the way to
        // the latest speed.
        velocity_ = Vector2::Lerp(velocity_, v, dt * 10);
        if (!horizontal) velocity_.x = 0;
        if (!vertical) velocity_.y = 0;
    }
    // Updated after the speed is taken, and also without a drag, so a new drag measures from the
    // last frame only.
    prevPosition_ = ct->anchoredPosition();
}

}  // namespace engine
