// The animation record of the UI-animation package: a kind (in, out or state) and four parts (move,
// rotate, scale, fade), each with an enabled flag, an ease or a curve, a start delay and a duration.
// UIAnimatorSample turns a record into tweens of one UI rectangle.
//
// A new record has every part off, move direction Left, custom position, rotation and scale all
// zero, alpha 1, the linear ease, start delay 0 and duration 0.5 s in every part; its rotation may
// pass 360 degrees. A record is a plain value: copying it copies all four parts.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

// Where a part takes its timing curve from.
enum class UIAnimationEaseType { Ease = 0, AnimationCurve = 1 };

// What every part has.
struct UIAnimationPart {
    bool enabled = false;
    UIAnimationEaseType easeType = UIAnimationEaseType::Ease;
    engine::Ease ease = engine::Ease::Linear;  // used with easeType Ease
    engine::AnimationCurve animationCurve;     // used with easeType AnimationCurve
    float startDelay = 0;                      // seconds
    float duration = 0.5f;                     // seconds
};

// Where an in-move comes from and an out-move goes to (see UIAnimatorSample::GetTargetPosition).
enum class UIMoveDirection {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopCenter = 5,
    TopRight = 6,
    MiddleLeft = 7,
    MiddleCenter = 8,
    MiddleRight = 9,
    BottomLeft = 10,
    BottomCenter = 11,
    BottomRight = 12,
    CustomPosition = 13,
};

struct UIMovePart : UIAnimationPart {
    UIMoveDirection moveDirection = UIMoveDirection::Left;
    engine::Vector3 customPosition;  // anchored position (the target of CustomPosition; the offset of a state move)
};

struct UIRotatePart : UIAnimationPart {
    engine::Vector3 rotation;  // Euler angles in degrees
    engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
};

struct UIScalePart : UIAnimationPart {
    engine::Vector3 scale;
};

struct UIFadePart : UIAnimationPart {
    float alpha = 1;
};

class UIAnimation {
public:
    // In animations bring an item to its start state, out animations take it away from it, state
    // animations add their values to it.
    enum class AnimationType { In = 0, Out = 1, State = 2 };

    explicit UIAnimation(AnimationType animationType) : animationType_(animationType) {}

    // Fixed when the record is made.
    AnimationType animationType() const { return animationType_; }

    UIMovePart move;
    UIRotatePart rotate;
    UIScalePart scale;
    UIFadePart fade;

private:
    AnimationType animationType_;
};
