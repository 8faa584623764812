/*
 * Builds the preset animation records that views copy or play. Four helpers fill a blank record
 * with one enabled part, or two for the slide with a turn, and each accessor keeps its result in a
 * function-local static, made at the first call and valid until the program ends. The parts left
 * disabled are skipped by UIAnimatorSample.
 */
#include "ui/views/DefaultUIAnim.h"

namespace {

using Type = UIAnimation::AnimationType;
using engine::Ease;

// One zero scale serves both kinds: an in record starts from it and an out record ends on it.
UIAnimation MakeScale(Type type, Ease ease) {
    UIAnimation a(type);
    a.scale.enabled = true;
    a.scale.scale = {0, 0, 0};
    a.scale.ease = ease;
    a.scale.duration = DefaultUIAnim::durationTime;
    return a;
}

// Stores only the side. The distance is worked out at play time by
// UIAnimatorSample::GetTargetPosition, so one preset fits any canvas and item size.
UIAnimation MakeMove(Type type, UIMoveDirection direction, Ease ease) {
    UIAnimation a(type);
    a.move.enabled = true;
    a.move.moveDirection = direction;
    a.move.ease = ease;
    a.move.duration = DefaultUIAnim::durationTime;
    return a;
}

// A slide with a half turn about x that lasts twice as long.
UIAnimation MakeMoveAndTurn(Type type, Ease moveEase, Ease rotateEase) {
    UIAnimation a = MakeMove(type, UIMoveDirection::Left, moveEase);
    a.rotate.enabled = true;
    a.rotate.rotation = {180, 0, 0};
    a.rotate.ease = rotateEase;
    // 0.7 s of slide against 1.4 s of turn: an item sliding in reaches its place when the turn has
    // used half its time.
    a.rotate.duration = DefaultUIAnim::durationTime * 2;
    return a;
}

// The part's alpha stays at 1 and has no effect here, since in and out fades use the item's own
// alpha and 0.
UIAnimation MakeFade(Type type, float duration) {
    UIAnimation a(type);
    a.fade.enabled = true;
    a.fade.ease = Ease::Linear;
    a.fade.duration = duration;
    return a;
}

}  // namespace

const UIAnimation& DefaultUIAnim::ScaleInAnim() {
    static const UIAnimation a = MakeScale(Type::In, Ease::OutBack);
    return a;
}
// In-back first swells slightly past the start scale, then shrinks to nothing.
const UIAnimation& DefaultUIAnim::ScaleOutAnim() {
    static const UIAnimation a = MakeScale(Type::Out, Ease::InBack);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveInAnim() {
    static const UIAnimation a = MakeMoveAndTurn(Type::In, Ease::OutSine, Ease::OutBack);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveInAnim2() {
    static const UIAnimation a = MakeMove(Type::In, UIMoveDirection::Left, Ease::OutBack);
    return a;
}
// In-quart starts slowly: halfway through the slide, at 0.35 s, the item has covered 1/16 of the
// way.
const UIAnimation& DefaultUIAnim::MoveOutAnim() {
    static const UIAnimation a = MakeMoveAndTurn(Type::Out, Ease::InQuart, Ease::Linear);
    return a;
}
// Out-expo is the opposite: at 0.35 s about 97% of the way is done.
const UIAnimation& DefaultUIAnim::MoveOutAnim2() {
    static const UIAnimation a = MakeMove(Type::Out, UIMoveDirection::Left, Ease::OutExpo);
    return a;
}
const UIAnimation& DefaultUIAnim::ListMoveInRightAnim() {
    static const UIAnimation a = MakeMove(Type::In, UIMoveDirection::Right, Ease::OutCubic);
    return a;
}
const UIAnimation& DefaultUIAnim::ListMoveOutRightAnim() {
    static const UIAnimation a = MakeMove(Type::Out, UIMoveDirection::Right, Ease::InQuart);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveUpInAnim() {
    static const UIAnimation a = MakeMove(Type::In, UIMoveDirection::Top, Ease::OutCubic);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveUpOutAnim() {
    static const UIAnimation a = MakeMove(Type::Out, UIMoveDirection::Top, Ease::InQuart);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveDownInAnim() {
    static const UIAnimation a = MakeMove(Type::In, UIMoveDirection::Bottom, Ease::OutCubic);
    return a;
}
const UIAnimation& DefaultUIAnim::MoveDownOutAnim() {
    static const UIAnimation a = MakeMove(Type::Out, UIMoveDirection::Bottom, Ease::InQuart);
    return a;
}
const UIAnimation& DefaultUIAnim::FadeInAnim() {
    static const UIAnimation a = MakeFade(Type::In, durationTime);
    return a;
}
const UIAnimation& DefaultUIAnim::FadeOutAnim() {
    static const UIAnimation a = MakeFade(Type::Out, durationTime);
    return a;
}
// A fade of 0 s is still handed to the tween library, unlike an instantAnimation call, which
// returns an empty tween.
const UIAnimation& DefaultUIAnim::FadeFastInAnim() {
    static const UIAnimation a = MakeFade(Type::In, 0);
    return a;
}
const UIAnimation& DefaultUIAnim::FadeFastOutAnim() {
    static const UIAnimation a = MakeFade(Type::Out, 0);
    return a;
}
