/*
 * Drives UI nodes: it fades, lifts, moves, turns, scales and sizes them, and tells whether the
 * held pointer is near one. A call first resolves its node through Live or Required, so an empty
 * or dying node ends in an early return before a component is touched. Visibility is kept in the
 * node's CanvasGroup and motion in its transform, and missing components are added on first use.
 * Nothing is remembered here between calls: a running effect is found again only through its tween
 * target, so a sequence must be targeted at its node for a later call to stop it.
 */
#include "foundation/ui/MyUGUI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"

using engine::Ease;
using engine::Transform;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;
namespace Tweens = engine::Tweens;

namespace {

// Less than half a turn, so the shorter way to the end of a step is also the way the step is meant
// to go.
constexpr float kMaxStepDegrees = 170;
constexpr float kPointerBlockingAlpha = 0.5f;
constexpr float kImmediateFade = 0.01f;

// The node when it is set and neither its object nor an ancestor is destroyed or waiting to be
// destroyed at the end of the frame, else nullptr.
Transform* Live(Transform* node) {
    // Ancestors count because destroying a parent takes its children with it. An empty node skips
    // the loop and comes back as nullptr.
    for (Transform* t = node; t; t = t->parent()) {
        engine::GameObject* g = t->gameObject();
        if (!g || g->destroyed() || g->IsDestroyPending()) return nullptr;
    }
    return node;
}
Transform* Live(engine::GameObject* obj) { return obj ? Live(obj->transform()) : nullptr; }

// A node that must be set: an empty one is logged.
Transform* Required(Transform* node, const char* where) {
    // A node that is being destroyed is logged as empty too. The caller still has to return on
    // nullptr.
    Transform* live = Live(node);
    if (!live) engine::Log::Error(std::string("MyUGUI.") + where + ": the node is empty");
    return live;
}

// Needs a node that has passed Live, since it is dereferenced unchecked. Even a mere query through
// here leaves a CanvasGroup on the object.
engine::CanvasGroup* Group(Transform* node) {
    return node->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
}

// The cast turns nullptr into nullptr, so Rect(Live(node)) covers a dead node and a node without
// rectangle in one test.
engine::RectTransform* Rect(Transform* node) { return dynamic_cast<engine::RectTransform*>(node); }

// Lifts the node with its own canvas over the rest of its canvas.
void Lift(Transform* node, int order) {
    if (!(node = Live(node))) return;
    auto* canvas = node->gameObject()->GetOrAddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

// Sets the world x at once, or tweens it linearly when duration > 0.
Tween MoveWorldX(Transform* node, float x, float duration) {
    // A zero or negative duration takes the immediate path below, which keeps the world y and z.
    if (duration > 0) return Tweens::MoveX(node, x, duration).SetEase(Ease::Linear);
    Vector3 p = node->position();
    p.x = x;
    node->SetPosition(p);
    return {};
}

// Turns by delta in n equal linear steps of at most 170 degrees from the current local angles.
Tween TurnInSteps(Transform* node, Vector3 delta, float time) {
    // The axis with the largest turn sets the step count for all three, so they start and finish
    // together. A delta of (0, 0, 400) gives ceil(400 / 170) = 3 steps of 133.3 degrees, each a
    // third of the time.
    float largest = std::max({std::fabs(delta.x), std::fabs(delta.y), std::fabs(delta.z)});
    // At least one step, as a zero delta would otherwise make n 0 and the divisions below fail.
    int n = std::max(1, static_cast<int>(std::ceil(largest / kMaxStepDegrees)));
    // Must not complete the old tweens: Rotate has already measured delta from the present angles,
    // and a jump to an old end would make it wrong.
    Tweens::Kill(node, false);
    Vector3 step = delta / static_cast<float>(n);
    // Each incremental loop goes on from the end of the one before, so n loops add up to delta.
    // With linear easing the speed does not change at the joints.
    return Tweens::LocalRotate(node, node->localEulerAngles() + step, time / static_cast<float>(n),
                               engine::RotateMode::Fast)
        .SetLoops(n, engine::LoopType::Incremental)
        .SetEase(Ease::Linear);
}

// The end step of a hide: alpha 0 at once, skipped when the node is gone.
std::function<void()> ClearAlpha(Transform* node) {
    // The callback runs when the sequence ends, possibly after the node is gone, so it holds a Ref
    // and not the bare pointer.
    engine::Ref<Transform> ref(node);
    return [ref] {
        if (Transform* t = ref.Get()) MyUGUI::FadeImmediate(t, 0);
    };
}

void StretchOverParent(Transform* node, float scale, const char* where) {
    if (!(node = Live(node))) return;
    engine::RectTransform* rect = Rect(node);
    if (!rect) {
        engine::Log::Error(std::string("MyUGUI.") + where + ": " + node->name() + " has no rectangle");
        return;
    }
    // Read before the position is zeroed below, because the children are moved by this amount.
    // With (30, -20) here, a child at (5, 0) ends at (35, -20). Deeper descendants follow their
    // parents and need no shift.
    Vector2 p = rect->anchoredPosition();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetLocalScale({scale, scale, scale});
    rect->SetAnchoredPosition({0, 0});
    for (Transform* child : rect->Children())
        if (engine::RectTransform* c = Rect(child)) c->SetAnchoredPosition(c->anchoredPosition() + p);
}

// The texture size of the sprite on the node's image; false (logged) when there is none.
bool PictureSize(Transform* node, const char* where, float& width, float& height) {
    // Measures the whole texture, not the sprite's part of it. Sizes of zero or less are refused,
    // so callers can divide by either result; on false the outputs are left untouched.
    auto* image = node->GetComponent<engine::Image>();
    const auto* texture = image && image->sprite() ? image->sprite()->texture().get() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) {
        engine::Log::Error(std::string("MyUGUI.") + where + ": " + node->name() + " has no image with a sprite");
        return false;
    }
    width = static_cast<float>(texture->width());
    height = static_cast<float>(texture->height());
    return true;
}

// Sets the real width and height whatever the anchors are; a size delta would be relative to the
// span between them.
void SetSize(engine::RectTransform* rect, float width, float height) {
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

Vector3 AxisOf(Direction direction) {
    switch (direction) {
        case Direction::Left: return {-1, 0, 0};
        case Direction::Right: return {1, 0, 0};
        case Direction::Down: return {0, -1, 0};
        case Direction::Up:
        // Null shares the exit with Up, so an unset direction means the up axis.
        case Direction::Null: break;
    }
    return {0, 1, 0};
}

}  // namespace

// ---------------------------------------------------------------- visibility

Tween MyUGUI::Fade(Transform* node, FadeValue value, float duration) {
    if (!(node = Live(node))) return {};
    engine::CanvasGroup* group = Group(node);
    // Completing comes first so that the earlier fade's completion actions still run. The new fade
    // then starts from the old one's end: a fade to 0 interrupted at 0.4 drops to 0 before the
    // alpha rises to 1.
    Tweens::Kill(group, true);
    return Tweens::Fade(group, value.value, duration);
}

Tween MyUGUI::Fade(engine::GameObject* obj, FadeValue value, float duration) { return Fade(Live(obj), value, duration); }

Tween MyUGUI::Fade(Transform* node, FadeDisplay isDisplay, float duration) {
    // The explicit FadeValue selects the numeric overload, which does the work.
    return Fade(node, FadeValue(isDisplay.isDisplay ? 1.0f : 0.0f), duration);
}

Tween MyUGUI::Fade(engine::GameObject* obj, FadeDisplay isDisplay, float duration) {
    return Fade(Live(obj), isDisplay, duration);
}

void MyUGUI::FadeImmediate(Transform* node, float value) {
    if (!(node = Live(node))) return;
    Group(node)->SetAlpha(value);
}

void MyUGUI::FadeImmediate(engine::GameObject* obj, float value) { FadeImmediate(Live(obj), value); }

Tween MyUGUI::FadeWithRay(engine::Component* nodeOrComponent, float value, float duration) {
    Transform* node = Live(nodeOrComponent ? nodeOrComponent->transform() : nullptr);
    if (!node) return {};
    // Set before the fade starts, so pointer blocking switches at once and does not wait for the
    // alpha: a fade to 0 lets hits through from its first frame.
    Group(node)->SetBlocksRaycasts(value >= kPointerBlockingAlpha);
    if (std::fabs(duration) < kImmediateFade) {
        FadeImmediate(node, value);
        return {};
    }
    // The float converts only to FadeValue, as FadeDisplay accepts nothing but a bool.
    return Fade(node, value, duration);
}

void MyUGUI::Ray(Transform* node, bool isDisplay, float) {
    if (!(node = Live(node))) return;
    // Takes effect at once and leaves the alpha as it is.
    Group(node)->SetBlocksRaycasts(isDisplay);
}

void MyUGUI::DisplayTran(Transform* node, bool isDisplay) {
    if (!(node = Required(node, "DisplayTran"))) return;
    engine::CanvasGroup* group = Group(node);
    group->SetAlpha(isDisplay ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isDisplay);
}

bool MyUGUI::IsDisplay(Transform* node) {
    if (!(node = Required(node, "IsDisplay"))) return false;
    // Reads the momentary alpha, so a node fading in counts as hidden until it passes the middle.
    // At exactly 0.5 the answer is false, although FadeWithRay turns blocking on for that value.
    return Group(node)->alpha() > 0.5f;
}

Tween MyUGUI::ShowItem(Transform* node, float scaleValue, float time) {
    if (!(node = Live(node))) return {};
    FadeImmediate(node, 0);
    Fade(node, 1, 0.5f);
    node->SetLocalScale({scaleValue, scaleValue, scaleValue});
    // Only the scaling is returned. The fade keeps its own 0.5 s, so with a time of 0.2 a
    // completion action runs 0.3 s before the fade is over.
    return Tweens::Scale(node, 1.0f, time);
}

// ---------------------------------------------------------------- drawing order

void MyUGUI::ToTop(Transform* node) { Lift(node, kTopOrder); }

// The higher order puts these nodes above those lifted by ToTop.
void MyUGUI::ToTop2(Transform* node) { Lift(node, kTop2Order); }

void MyUGUI::ToNormal(Transform* node, bool withRay) {
    if (!(node = Live(node))) return;
    auto* canvas = node->gameObject()->GetOrAddComponent<engine::Canvas>();
    // The canvas itself stays on the node, so its graphics still need a raycaster of their own to
    // be hit. Passing withRay as false does not remove one that is already there.
    canvas->SetOverrideSorting(false);
    canvas->SetSortingOrder(0);
    if (withRay) node->gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
}

// ---------------------------------------------------------------- movement

Tween MyUGUI::AnchorMoveTo(Transform* node, Vector2 direction, float duration) {
    engine::RectTransform* rect = Rect(Live(node));
    if (!rect) return {};
    // Counted from where the rectangle stands now: (10, 0) plus a direction of (100, 0) gives
    // (110, 0). A call made during an earlier move starts from the point reached so far, not from
    // that move's end.
    Vector2 target = rect->anchoredPosition() + direction;
    if (duration > 0) return Tweens::AnchorMove(rect, target, duration).SetEase(Ease::Linear);
    rect->SetAnchoredPosition(target);
    return {};
}

Tween MyUGUI::AnchorMoveToWithFade(Transform* node, Vector2 direction, float duration) {
    if (!(node = Live(node))) return {};
    Tween move = AnchorMoveTo(node, direction, duration);
    engine::Ref<Transform> ref(node);
    // For a duration of 0.8 the fade starts after 0.6 s and lasts 0.2 s, ending about when the
    // move does. It hangs on a timer and not on the returned move, so killing that tween does not
    // cancel it, and a node without rectangle still fades out.
    MySuperInvoke::Run(0.75f * duration, engine::Action<>::Owned(node, [ref, duration] {
                           if (Transform* t = ref.Get()) Fade(t, 0, 0.25f * duration);
                       }));
    return move;
}

Tween MyUGUI::AnchorMoveToWithDisplay(Transform* node, Vector2 direction, float duration, bool returnFlag) {
    if (!(node = Live(node))) return {};
    // Duration 0 makes this a jump, so the move below brings the node back to where it was. From
    // (50, 0) with direction (200, 0) it jumps to (-150, 0) and slides to (50, 0); without the
    // flag it slides to (250, 0).
    if (returnFlag) AnchorMoveTo(node, -direction, 0);
    Tween move = AnchorMoveTo(node, direction, duration);
    // Starts from the current alpha; a caller that wants the node to appear from nothing has to
    // hide it beforehand.
    Fade(node, 1, 0.25f * duration).SetEase(Ease::Linear);
    return move;
}

Tween MyUGUI::MoveToCenter(Transform* node, float duration) {
    if (!(node = Live(node))) return {};
    return MoveWorldX(node, node->root()->position().x, duration);
}

Tween MyUGUI::MoveToOutScreen(Transform* node, float duration, bool isMoveLeft) {
    if (!(node = Live(node))) return {};
    Transform* root = node->root();
    // The scaler is looked up on the topmost ancestor only, so a node under a root without one is
    // logged and stays put.
    auto* scaler = root->GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Error("MyUGUI.MoveToOutScreen: no canvas scaler on " + root->name());
        return {};
    }
    // A reference width of 1000 gives 10 world units. That is a whole width, not half: with the
    // root at the middle of a screen of that width, the node's pivot stops half a screen beyond
    // the edge.
    float offset = scaler->referenceResolution().x * CoordinateConversion::UIDistance2World();
    return MoveWorldX(node, root->position().x + (isMoveLeft ? -offset : offset), duration);
}

void MyUGUI::LookAt(Transform* node, Transform* target, Direction direction) {
    if (!(target = Required(target, "LookAt"))) return;
    // Only the target's present position is used; the node does not follow it afterwards.
    LookAt(node, target->position(), direction);
}

void MyUGUI::LookAt(Transform* node, Vector3 target, Direction direction) {
    if (!(node = Required(node, "LookAt"))) return;
    Vector3 to = target - node->position();
    // Without the depth difference the turn stays in the x-y plane and the node does not tilt out
    // of it.
    to.z = 0;
    // Replaces the world rotation and does not add to it, so repeated calls with the same input
    // give the same result. With Up and a target straight to the right, the node ends at -90
    // degrees about z.
    node->SetRotation(engine::Quaternion::FromToRotation(AxisOf(direction), to));
}

// ---------------------------------------------------------------- turning, punching, scaling

Tween MyUGUI::Rotate(Transform* node, Vector3 angle, float time) {
    if (!(node = Live(node))) return {};
    // A plain difference of angles, not the shorter way round: from z 350 to z 10 it is -340,
    // turned in two steps of -170.
    return TurnInSteps(node, angle - node->localEulerAngles(), time);
}

Tween MyUGUI::RotateAdd(Transform* node, Vector3 angle, float time) {
    if (!(node = Live(node))) return {};
    // Takes the angle as a turn, so full circles work: 360 becomes three steps of 120.
    return TurnInSteps(node, angle, time);
}

Tween MyUGUI::PunchRotation(Transform* node) {
    if (!(node = Live(node))) return {};
    // Completed rather than stopped, since a punch swings back to the rotation it started from.
    // One begun while an earlier punch was halfway would leave the node tilted.
    Tweens::Kill(node, true);
    return Tweens::PunchRotation(node, {0, 0, 50}, 1.5f, 4, 5).SetEase(Ease::Linear);
}

Tween MyUGUI::Spring(Transform* node, float scaleValue) {
    if (!(node = Live(node))) return {};
    // Completed for the same reason as in PunchRotation: the scale at the start is the one the
    // node returns to. scaleValue is the strength of the kick, not a scale to reach.
    Tweens::Kill(node, true);
    return Tweens::PunchScale(node, {scaleValue, scaleValue, scaleValue}, 0.5f, 4, 5).SetEase(Ease::Linear);
}

Tween MyUGUI::YinZhang(Transform* node, float scaleStart, float scaleEnd, float duration) {
    if (!(node = Live(node))) return {};
    // Stopped without completing, because the scale is overwritten on the next line. This also
    // ends other tweens targeted at the node, not just its scaling.
    Tweens::Kill(node, false);
    node->SetLocalScale({scaleStart, scaleStart, scaleStart});
    return Tweens::Scale(node, scaleEnd, duration);
}

Tween MyUGUI::ScaleAndFade(Transform* node, bool isShow, float duration, Ease ease) {
    if (!(node = Live(node))) return {};
    // Also stops a hide still under way, together with its last step; otherwise that step would
    // clear the alpha of a node that has just been shown again.
    Tweens::Kill(node, false);
    if (isShow) {
        node->SetLocalScale({0.1f, 0.1f, 0.1f});
        FadeImmediate(node, 1);
        return Tweens::Scale(node, 1.0f, duration).SetEase(ease);
    }
    // The alpha is cleared only after the shrinking, so the node stays visible until it is small.
    // It rests at scale 0.1 with its pointer blocking unchanged. The target set at the end lets a
    // later Kill on the node find this sequence.
    return Tweens::NewSequence()
        .Append(Tweens::Scale(node, 0.1f, duration).SetEase(ease))
        .AppendCallback(ClearAlpha(node))
        .SetTarget(node);
}

Tween MyUGUI::ScaleFadeWithSpring(Transform* node, bool isShow) {
    if (!(node = Live(node))) return {};
    Tweens::Kill(node, false);
    if (isShow) {
        node->SetLocalScale({0.1f, 0.1f, 0.1f});
        FadeImmediate(node, 1);
        // The three steps take 0.5 + 0.3 + 0.2 = 1 s, the same total as the hide below.
        return Tweens::NewSequence()
            .Append(Tweens::Scale(node, 1.0f, 0.5f).SetEase(Ease::Linear))
            .Append(Tweens::Scale(node, 1.3f, 0.3f))
            .Append(Tweens::Scale(node, 1.0f, 0.2f))
            .SetTarget(node);
    }
    return Tweens::NewSequence()
        .Append(Tweens::Scale(node, 1.3f, 0.5f).SetEase(Ease::InOutBack))
        .Append(Tweens::Scale(node, 0.1f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(ClearAlpha(node))
        .SetTarget(node);
}

// ---------------------------------------------------------------- layout

void MyUGUI::ToFullScreen(Transform* node) { StretchOverParent(node, 1, "ToFullScreen"); }
void MyUGUI::ToFullScreen(engine::GameObject* obj) { StretchOverParent(Live(obj), 1, "ToFullScreen"); }
// At scale 1.5 the stretched node reaches beyond its parent's edges.
void MyUGUI::ToFullScreen2(Transform* node) { StretchOverParent(node, 1.5f, "ToFullScreen2"); }
void MyUGUI::ToFullScreen2(engine::GameObject* obj) { StretchOverParent(Live(obj), 1.5f, "ToFullScreen2"); }

void MyUGUI::RectScaleWithWidth(Transform* node, int width) {
    engine::RectTransform* rect = Rect(Live(node));
    float w = 0, h = 0;
    // The rectangle is tested first because PictureSize dereferences its node.
    if (!rect || !PictureSize(rect, "RectScaleWithWidth", w, h)) return;
    // A 400 x 300 picture at width 200 gets the height 200 * 300 / 400 = 150.
    SetSize(rect, static_cast<float>(width), static_cast<float>(width) * h / w);
}

void MyUGUI::RectScaleWithHeight(Transform* node, int height) {
    engine::RectTransform* rect = Rect(Live(node));
    float w = 0, h = 0;
    if (!rect || !PictureSize(rect, "RectScaleWithHeight", w, h)) return;
    // The reverse case: a 400 x 300 picture at height 150 gets the width 200.
    SetSize(rect, static_cast<float>(height) * w / h, static_cast<float>(height));
}

void MyUGUI::RectScale(Transform* node, int maxWidth, int maxHeight) {
    engine::RectTransform* rect = Rect(Live(node));
    // A zero maxHeight would be a divisor in the comparison below.
    if (!rect || maxHeight == 0) return;
    Vector2 size = rect->rect().size();
    // A rectangle without height counts as infinitely wide and is therefore sized by maxWidth.
    float ratio = size.y != 0 ? size.x / size.y : engine::Mathf::MaxValue;
    // A 400 x 100 rectangle has ratio 4; against limits of 300 x 200 (1.5) the width binds, and a
    // 4:1 picture becomes 300 x 75. The choice uses the rectangle's present shape but the new size
    // uses the picture's, so both limits hold when the two have the same proportions. Smaller
    // rectangles are enlarged as well.
    if (ratio > static_cast<float>(maxWidth) / static_cast<float>(maxHeight))
        RectScaleWithWidth(rect, maxWidth);
    else
        RectScaleWithHeight(rect, maxHeight);
}

// ---------------------------------------------------------------- pointer tests

float MyUGUI::GetTouchDistance(Transform* node) {
    // The largest float stands for "not touching", so a caller's test for a distance below some
    // limit fails without a separate check.
    if (!(node = Live(node)) || !engine::Input::GetMouseButton(0)) return engine::Mathf::MaxValue;
    Vector3 pointer = CoordinateConversion::Screen2World(engine::Input::mousePosition());
    Vector3 at = node->position();
    // Depth is left out because the pointer's point lies in the camera's plane, while the node may
    // be at another z.
    return Vector2::Distance({at.x, at.y}, {pointer.x, pointer.y});
}

bool MyUGUI::IsTouch(Transform* node, float distance) {
    // A distance of 50 canvas units means less than 0.5 world units, the limit itself excluded.
    return engine::Input::GetMouseButton(0) &&
           GetTouchDistance(node) < distance * CoordinateConversion::UIDistance2World();
}
