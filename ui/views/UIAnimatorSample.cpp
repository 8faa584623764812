/*
 * Turns one part of an animation record into a tween of a node. Move, Rotate, Scale and Fade share
 * one pattern: leave if the part is off, put the node on its first value, choose the end value by
 * the record's kind, then either write that end value at once or return a tween passed through
 * Timed. The first value is written during the call and not after the start delay, so a delayed
 * item already waits in its starting state. The start values come from the caller, so replaying an
 * animation does not build on where an earlier one stopped.
 */
#include "ui/views/UIAnimatorSample.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/views/ViewItem.h"

using engine::Tween;
using engine::Vector3;
using Type = UIAnimation::AnimationType;

namespace {

// Timing of a part: its start delay and its named ease or curve.
Tween Timed(Tween t, const UIAnimationPart& part) {
    t.SetDelay(part.startDelay);
    if (part.easeType == UIAnimationEaseType::AnimationCurve)
        t.SetEase(part.animationCurve);
    else
        t.SetEase(part.ease);
    return t;
}

// The angle `to` moved by whole turns so that it lies at most half a turn from `from`.
float NearestTurn(float from, float to) {
    // std::remainder gives a difference from -180 to 180. From 350 to 10 the raw difference is
    // -340, the remainder 20 and the result 370, so the node turns 20 degrees forward and not 340
    // back.
    float d = std::remainder(to - from, 360.0f);
    return from + d;
}

}  // namespace

// Finds the place just outside the canvas, or at its centre line, that a move uses as its far end.
// Coordinates not fixed by the direction are kept from startPosition, not from where the item is
// now; CustomPosition ignores all sizes.
Vector3 UIAnimatorSample::GetTargetPosition(engine::RectTransform* rect, Vector3 startPosition, const UIAnimation& anim) {
    if (!rect) return {};
    // The topmost canvas above the item (active or not: a hidden view still slides in from its place).
    engine::RectTransform* canvasRect = nullptr;
    // The walk begins at the item itself and does not stop at a hit, so each canvas further up
    // replaces the one before. A canvas whose transform is not a RectTransform has no size to give
    // and is passed over.
    for (engine::Transform* t = rect; t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>())
            if (auto* r = dynamic_cast<engine::RectTransform*>(t)) canvasRect = r;
    float W = 0, H = 0;
    if (canvasRect) {
        engine::Rect r = canvasRect->rect();
        W = r.width;
        H = r.height;
    }
    engine::Rect own = rect->rect();
    engine::Vector2 pivot = rect->pivot();
    // For a 1920 x 1080 canvas and a 200 x 100 item with pivot (0.5, 0.5), A is 1920 + 100 = 2020
    // and B is 1080 + 50 = 1130, so Left gives x = -2020 and Top gives y = 1130.
    float A = W + own.width * pivot.x;
    float B = H + own.height * pivot.y;
    float x = startPosition.x, y = startPosition.y, z = startPosition.z;
    switch (anim.move.moveDirection) {
        case UIMoveDirection::Left: return {-A, y, z};
        case UIMoveDirection::Right: return {A, y, z};
        case UIMoveDirection::Top: return {x, B, z};
        case UIMoveDirection::Bottom: return {x, -B, z};
        case UIMoveDirection::TopLeft: return {-A, B, z};
        case UIMoveDirection::TopCenter: return {0, B, z};
        case UIMoveDirection::TopRight: return {A, B, z};
        case UIMoveDirection::MiddleLeft: return {-A, 0, z};
        case UIMoveDirection::MiddleCenter: return {0, 0, z};
        case UIMoveDirection::MiddleRight: return {A, 0, z};
        case UIMoveDirection::BottomLeft: return {-A, -B, z};
        case UIMoveDirection::BottomCenter: return {0, -B, z};
        case UIMoveDirection::BottomRight: return {A, -B, z};
        case UIMoveDirection::CustomPosition: return anim.move.customPosition;
    }
    // Reached only with a direction outside the enum's values.
    return {};
}

Tween UIAnimatorSample::Move(engine::RectTransform* rect, Vector3 startPosition, const UIAnimation& anim, bool instantAnimation) {
    const UIMovePart& part = anim.move;
    if (!part.enabled || !rect) return {};
    Vector3 end;
    switch (anim.animationType()) {
        case Type::In:
            rect->SetAnchoredPosition3D(GetTargetPosition(rect, startPosition, anim));
            end = startPosition;
            break;
        case Type::Out:
            // Back to the start position first, so an out-move that interrupts an in-move leaves
            // from the item's proper place.
            rect->SetAnchoredPosition3D(startPosition);
            end = GetTargetPosition(rect, startPosition, anim);
            break;
        // Relative to the given start, not the current place: start (10, 0, 0) with custom (0, 50,
        // 0) ends at (10, 50, 0) however often it is played.
        case Type::State: end = startPosition + part.customPosition; break;
        default: end = {}; break;
    }
    if (instantAnimation) {
        rect->SetAnchoredPosition3D(end);
        return {};
    }
    return Timed(engine::Tweens::AnchorMove3D(rect, end, part.duration), part);
}

Tween UIAnimatorSample::Rotate(engine::Transform* node, Vector3 startRotation, const UIAnimation& anim, bool instantAnimation) {
    const UIRotatePart& part = anim.rotate;
    if (!part.enabled || !node) return {};
    Vector3 from, end;
    switch (anim.animationType()) {
        case Type::In:
            from = part.rotation;
            end = startRotation;
            break;
        case Type::Out:
            from = startRotation;
            end = part.rotation;
            break;
        case Type::State:
            from = startRotation;
            // A quaternion cannot hold whole turns, so a state rotation of 370 degrees about one
            // axis adds the same as 10 would.
            end = startRotation + engine::Quaternion::Euler(part.rotation).EulerAngles();
            break;
        default:
            from = node->localEulerAngles();
            end = {};
            break;
    }
    bool known = anim.animationType() == Type::In || anim.animationType() == Type::Out || anim.animationType() == Type::State;
    // A record of an unknown kind starts from the angles the node has now, so there is nothing to
    // write.
    if (known) node->SetLocalEulerAngles(from);
    switch (part.rotateMode) {
        case engine::RotateMode::Fast:
            // Fast takes the short way round on each axis separately; FastBeyond360 below keeps
            // the end as given, so 0 to 720 makes two full turns.
            end = {NearestTurn(from.x, end.x), NearestTurn(from.y, end.y), NearestTurn(from.z, end.z)};
            break;
        case engine::RotateMode::Add: end = from + end; break;
        case engine::RotateMode::FastBeyond360: break;
    }
    if (instantAnimation) {
        node->SetLocalEulerAngles(end);
        return {};
    }
    // The angles are tweened as given, not read back from the rotation (which would turn a half
    // turn about x into turns about y and z).
    auto angles = std::make_shared<Vector3>(from);
    // The tween's functions can outlive the node, so the setter looks it up again at each step and
    // skips a node that is gone.
    engine::Ref<engine::Transform> target(node);
    Tween t = engine::Tweens::To(
        node, [angles] { return *angles; },
        [angles, target](Vector3 v) {
            *angles = v;
            if (engine::Transform* tr = target.Get()) tr->SetLocalEulerAngles(v);
        },
        end, part.duration);
    return Timed(t, part);
}

// The record's scale is an absolute value for in and out but an addition for state: start (1, 1,
// 1) with (0.2, 0.2, 0.2) ends at 1.2 on each axis.
Tween UIAnimatorSample::Scale(engine::Transform* node, Vector3 startScale, const UIAnimation& anim, bool instantAnimation) {
    const UIScalePart& part = anim.scale;
    if (!part.enabled || !node) return {};
    Vector3 end;
    switch (anim.animationType()) {
        case Type::In:
            node->SetLocalScale(part.scale);
            end = startScale;
            break;
        case Type::Out:
            node->SetLocalScale(startScale);
            end = part.scale;
            break;
        case Type::State: end = startScale + part.scale; break;
        default: end = {1, 1, 1}; break;
    }
    if (instantAnimation) {
        node->SetLocalScale(end);
        return {};
    }
    return Timed(engine::Tweens::Scale(node, end, part.duration), part);
}

Tween UIAnimatorSample::Fade(engine::Transform* node, float startAlpha, const UIAnimation& anim, bool instantAnimation) {
    const UIFadePart& part = anim.fade;
    if (!part.enabled || !node) return {};
    engine::CanvasGroup* group = ItemInfo::GetCanvasGroup(node);
    if (!group) return {};
    // Needed for the state fade, which sets no first value of its own below; in and out set theirs
    // again.
    group->SetAlpha(startAlpha);
    float end = 0;
    switch (anim.animationType()) {
        case Type::In:
            group->SetAlpha(0);
            // Interactable changes when the fade is set up, not when it ends: an item fading in
            // can be used at once, and one fading out no longer can.
            group->SetInteractable(true);
            end = startAlpha;
            break;
        case Type::Out:
            group->SetAlpha(startAlpha);
            group->SetInteractable(false);
            end = 0;
            break;
        // Unlike the other state parts, this one ends on the record's alpha itself and adds
        // nothing to the start value.
        case Type::State: end = part.alpha; break;
        default: end = 0; break;
    }
    if (instantAnimation) {
        group->SetAlpha(end);
        return {};
    }
    return Timed(engine::Tweens::Fade(group, end, part.duration), part);
}
