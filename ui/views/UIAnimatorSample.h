// Turns the parts of an animation record into tweens of one UI rectangle. Each part function takes
// the item's start value and the record: a disabled part returns an empty tween and touches
// nothing. By the record's kind:
//   in:    the item is set to the record's value and tweened back to its start value;
//   out:   the item is set to its start value and tweened to the record's value;
//   state: the item is tweened to its start value plus the record's value.
// With `instantAnimation` the item is put on the end value at once and no tween is made. A tween
// runs over the part's duration after the part's start delay, with its ease or curve. Only the move
// needs a UI rectangle; rotate, scale and fade work on any node. An empty node makes no tween.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ui/views/UIAnimation.h"

namespace engine {
class Transform;
class RectTransform;
}  // namespace engine

class UIAnimatorSample {
public:
    // The anchored 3D position; in and out use GetTargetPosition, state the custom position.
    static engine::Tween Move(engine::RectTransform* rect, engine::Vector3 startPosition, const UIAnimation& anim,
                              bool instantAnimation);
    // The local Euler angles, turned straight through the angles between (so 180 about x turns
    // about x only), by the part's rotate mode.
    static engine::Tween Rotate(engine::Transform* node, engine::Vector3 startRotation, const UIAnimation& anim,
                                bool instantAnimation);
    static engine::Tween Scale(engine::Transform* node, engine::Vector3 startScale, const UIAnimation& anim,
                               bool instantAnimation);
    // The item's group alpha (added when missing): in starts from 0 and makes the group
    // interactable, out makes it non-interactable and ends at 0, state ends at the record's alpha.
    static engine::Tween Fade(engine::Transform* node, float startAlpha, const UIAnimation& anim,
                              bool instantAnimation);

    // Where a move part starts (in) or ends (out): with W, H the size of the root canvas above the
    // item, w, h its own size and (px, py) its pivot, A = W + w*px and B = H + h*py; Left is
    // (-A, y, z), Top (x, B, z), TopLeft (-A, B, z), MiddleCenter (0, 0, z), ..., CustomPosition the
    // record's custom position. Without a canvas above, W and H are 0.
    static engine::Vector3 GetTargetPosition(engine::RectTransform* rect, engine::Vector3 startPosition,
                                             const UIAnimation& anim);
};
