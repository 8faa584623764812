// The game's standard UI motions and visibility switches on a node: fades through the object's
// group alpha (a CanvasGroup is added when missing), lifting with an own canvas (added when
// missing), anchored moves, punches, springs, turns in safe steps, scaling in and out, stretching
// over the parent.
//
// Every function does nothing, and a tween-returning one returns an empty tween, when its target is
// empty or being destroyed. Tweens use the tween package's default ease unless an ease is named, run
// in scaled time, and are returned so that callers can add completion actions. Where a function
// needs a step of its own at the end (a hide that clears the alpha, a chain of scale steps), the
// result is a sequence targeted at the node, so a caller's OnComplete runs after that step instead
// of replacing it. "Killing" the tweens of a target stops them where they stand; "completing" them
// first jumps them to their ends and runs their completions. Targets are exact: the group's tweens
// and the node's tweens are apart.
#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/tools/Point.h"

class MyUGUI {
public:
    // The alpha a fade goes to: any number except a bool, so the two forms of Fade cannot be taken
    // for each other.
    struct FadeValue {
        template <class T>
            requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        constexpr FadeValue(T v) : value(static_cast<float>(v)) {}  // NOLINT: written as a plain number
        float value;
    };
    // Shown (alpha 1) or hidden (alpha 0): a bool only.
    struct FadeDisplay {
        template <class T>
            requires std::is_same_v<T, bool>
        constexpr FadeDisplay(T v) : isDisplay(v) {}  // NOLINT: written as a plain bool
        bool isDisplay;
    };

    static constexpr int kTopOrder = 88;
    static constexpr int kTop2Order = 102;

    // ---- visibility through the group alpha ----
    // Completes the group's running tweens, then tweens its alpha to the value over the duration.
    static engine::Tween Fade(engine::GameObject* obj, FadeValue value, float duration);
    static engine::Tween Fade(engine::Transform* node, FadeValue value, float duration);
    // Fade to 1 when isDisplay, else to 0.
    static engine::Tween Fade(engine::GameObject* obj, FadeDisplay isDisplay, float duration);
    static engine::Tween Fade(engine::Transform* node, FadeDisplay isDisplay, float duration);
    // Sets the alpha at once (a running fade of the group goes on).
    static void FadeImmediate(engine::Transform* node, float value);
    static void FadeImmediate(engine::GameObject* obj, float value);
    // The group blocks pointer hits exactly when the value is 0.5 or more; then below an absolute
    // duration of 0.01 s FadeImmediate (result empty), else Fade.
    static engine::Tween FadeWithRay(engine::Component* nodeOrComponent, float value, float duration);
    // The group blocks pointer hits exactly when isDisplay; the duration is not used.
    static void Ray(engine::Transform* node, bool isDisplay, float duration = 0);
    // Alpha 1 with blocking on, or alpha 0 with blocking off, at once.
    static void DisplayTran(engine::Transform* node, bool isDisplay);
    // The alpha is above 0.5.
    static bool IsDisplay(engine::Transform* node);
    // Alpha 0 at once and a fade to 1 over 0.5 s; local scale set to scaleValue and tweened to 1
    // over time (the scale tween is returned).
    static engine::Tween ShowItem(engine::Transform* node, float scaleValue, float time);

    // ---- drawing order ----
    // Override sorting on at order 88 (ToTop) or 102 (ToTop2): drawn above the rest of its canvas.
    // An own canvas takes no pointer hits until ToNormal(node, true) gives it a raycaster.
    static void ToTop(engine::Transform* node);
    static void ToTop2(engine::Transform* node);
    // Override sorting off at order 0; with withRay a raycaster is added when missing so that the
    // node's children stay clickable.
    static void ToNormal(engine::Transform* node, bool withRay = false);

    // ---- movement ----
    // Anchored position += direction (canvas units): a linear tween when duration > 0, else at once
    // (result empty). A node without rectangle is left alone.
    static engine::Tween AnchorMoveTo(engine::Transform* node, engine::Vector2 direction, float duration);
    // AnchorMoveTo, and 0.75 x duration later a fade to 0 over 0.25 x duration.
    static engine::Tween AnchorMoveToWithFade(engine::Transform* node, engine::Vector2 direction, float duration);
    // With returnFlag first jumps by -direction; then AnchorMoveTo by direction and at the same time a
    // linear fade to 1 over 0.25 x duration.
    static engine::Tween AnchorMoveToWithDisplay(engine::Transform* node, engine::Vector2 direction, float duration,
                                                 bool returnFlag);
    // World x becomes the x of the node's topmost ancestor; linear tween when duration > 0, else at once.
    static engine::Tween MoveToCenter(engine::Transform* node, float duration);
    // World x becomes the root's x plus (minus with isMoveLeft) the root canvas scaler's reference
    // width x 0.01; linear tween when duration > 0, else at once.
    static engine::Tween MoveToOutScreen(engine::Transform* node, float duration, bool isMoveLeft);
    // Turns the node so that the axis named by direction (Null: up) points at the target in the
    // x-y plane.
    static void LookAt(engine::Transform* node, engine::Transform* target, Direction direction);
    static void LookAt(engine::Transform* node, engine::Vector3 target, Direction direction);

    // ---- turning, punching, scaling ----
    // Kills the node's tweens (not completing) and turns it to the local angles in n equal linear
    // steps of at most 170 degrees, each lasting time / n.
    static engine::Tween Rotate(engine::Transform* node, engine::Vector3 angle, float time);
    // The same, turning by angle from the current local angles.
    static engine::Tween RotateAdd(engine::Transform* node, engine::Vector3 angle, float time);
    // Completes the node's tweens; a linear punch of the rotation by 50 degrees about z over 1.5 s.
    static engine::Tween PunchRotation(engine::Transform* node);
    // Completes the node's tweens; a linear punch of the scale by scaleValue over 0.5 s.
    static engine::Tween Spring(engine::Transform* node, float scaleValue);
    // Kills the node's tweens; local scale scaleStart at once, tweened to scaleEnd over duration.
    static engine::Tween YinZhang(engine::Transform* node, float scaleStart, float scaleEnd, float duration);
    // Kills the node's tweens. Show: scale 0.1 and alpha 1 at once, scale to 1 over duration. Hide:
    // scale to 0.1 over duration, then alpha 0 at once.
    static engine::Tween ScaleAndFade(engine::Transform* node, bool isShow, float duration, engine::Ease ease);
    // Show: ScaleAndFade (show, 0.5 s, linear), then scale 1.3 over 0.3 s and back to 1 over 0.2 s.
    // Hide: kills the node's tweens, scale 1.3 over 0.5 s (in-out-back), then ScaleAndFade (hide,
    // 0.5 s, linear).
    static engine::Tween ScaleFadeWithSpring(engine::Transform* node, bool isShow);

    // ---- layout ----
    // Stretches the node over its parent (anchors 0..1, size delta 0, anchored position 0, local
    // scale 1; 1.5 for ToFullScreen2) and shifts each direct child by the node's former anchored
    // position, so the children keep their place.
    static void ToFullScreen(engine::Transform* node);
    static void ToFullScreen(engine::GameObject* obj);
    static void ToFullScreen2(engine::Transform* node);
    static void ToFullScreen2(engine::GameObject* obj);
    // Size (width, width x picture height / picture width) from the texture of its image's sprite.
    static void RectScaleWithWidth(engine::Transform* node, int width);
    // Size (height x picture width / picture height, height).
    static void RectScaleWithHeight(engine::Transform* node, int height);
    // RectScaleWithWidth (maxWidth) when the current width / height ratio exceeds maxWidth / maxHeight,
    // else RectScaleWithHeight (maxHeight).
    static void RectScale(engine::Transform* node, int maxWidth, int maxHeight);

    // ---- pointer tests ----
    // While the primary button is held: the x-y distance between the node's world position and the
    // pointer's world point; otherwise the largest float.
    static float GetTouchDistance(engine::Transform* node);
    // The button is held and GetTouchDistance < 0.01 x distance (canvas units).
    static bool IsTouch(engine::Transform* node, float distance);
};
