/*
 * Turns shortcut calls into tween records held by the TweenManager. A shortcut picks an Accessor,
 * a pair of plain functions that read and write one property of the target as up to four floats,
 * and a Shape that says how the values run. Make creates the record and packs the input value, and
 * the helpers around it add what their shape needs. Those fields are written after Create has
 * returned, so they must be complete before the tween first advances. Creating calls use
 * TweenManager::Get(); the controls and queries use Current() and fall back to a fixed answer when
 * it is null.
 */
#include "engine/tween/Tweens.h"

#include <exception>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using tween_detail::Accessor;
using tween_detail::ColdOf;
using tween_detail::Extra;
using tween_detail::TargetOp;
using tween_detail::Record;
using tween_detail::Shape;
using tween_detail::TweenManager;
using tween_detail::WarmOf;

namespace {

// ---- packing values into the record's float arrays ----
void Put(float* v, float x) { v[0] = x; }
// Put and Take must agree on the order of components, since a value goes into the array through
// one and comes back through the other. A Vector2 fills only v[0] and v[1] and leaves the rest of
// the array as it was.
void Put(float* v, Vector2 p) { v[0] = p.x; v[1] = p.y; }
void Put(float* v, Vector3 p) { v[0] = p.x; v[1] = p.y; v[2] = p.z; }
void Put(float* v, Color c) { v[0] = c.r; v[1] = c.g; v[2] = c.b; v[3] = c.a; }
// Quaternions are stored as x, y, z, w, with w last; Take<Quaternion> reads them back in that
// order.
void Put(float* v, Quaternion q) { v[0] = q.x; v[1] = q.y; v[2] = q.z; v[3] = q.w; }
template <class T> T Take(const float* v);
template <> float Take<float>(const float* v) { return v[0]; }
template <> Vector2 Take<Vector2>(const float* v) { return {v[0], v[1]}; }
template <> Vector3 Take<Vector3>(const float* v) { return {v[0], v[1], v[2]}; }
template <> Color Take<Color>(const float* v) { return {v[0], v[1], v[2], v[3]}; }
template <> Quaternion Take<Quaternion>(const float* v) { return {v[0], v[1], v[2], v[3]}; }
// Gives the number of floats that Put writes for T. Color and Quaternion share the final branch,
// so a new value type that does not have four components needs a branch of its own.
template <class T> constexpr uint8_t Components() {
    if constexpr (std::is_same_v<T, float>) return 1;
    else if constexpr (std::is_same_v<T, Vector2>) return 2;
    else if constexpr (std::is_same_v<T, Vector3>) return 3;
    else return 4;
}

// Unchecked downcasts: the accessor must belong to a record whose target really is of that type.
// The shortcuts ensure it by taking a Transform* or RectTransform* parameter and pairing it with a
// matching accessor.
Transform* T(Object* o) { return static_cast<Transform*>(o); }
RectTransform* RT(Object* o) { return static_cast<RectTransform*>(o); }

// ---- built-in accessors: plain functions, no std::function on the hot path ----
constexpr Accessor kPosition{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->position()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetPosition(Take<Vector3>(v)); }, 3, TargetOp::Position};
constexpr Accessor kLocalPosition{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->localPosition()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetLocalPosition(Take<Vector3>(v)); }, 3, TargetOp::LocalPosition};

// Drives a single world axis as a one-float value. The setter reads the whole position again on
// each write and replaces one component, so MoveX and MoveY can run on the same transform
// together: if x is being set to 4 while y has reached 7, the write keeps the 7.
template <int Axis>
constexpr Accessor kPositionAxis{
    [](Extra&, Object* o, float* v) {
        Vector3 p = T(o)->position();
        v[0] = Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z);
    },
    [](Extra&, Object* o, const float* v) {
        Vector3 p = T(o)->position();
        (Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z)) = v[0];
        T(o)->SetPosition(p);
    },
    1};
// Same read, replace, write scheme as kPositionAxis, but on the local position, so the other two
// local axes keep whatever was set in the meantime.
template <int Axis>
constexpr Accessor kLocalPositionAxis{
    [](Extra&, Object* o, float* v) {
        Vector3 p = T(o)->localPosition();
        v[0] = Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z);
    },
    [](Extra&, Object* o, const float* v) {
        Vector3 p = T(o)->localPosition();
        (Axis == 0 ? p.x : (Axis == 1 ? p.y : p.z)) = v[0];
        T(o)->SetLocalPosition(p);
    },
    1};

constexpr Accessor kAnchored{
    [](Extra&, Object* o, float* v) { Put(v, RT(o)->anchoredPosition()); },
    [](Extra&, Object* o, const float* v) { RT(o)->SetAnchoredPosition(Take<Vector2>(v)); }, 2, TargetOp::Anchored};
constexpr Accessor kAnchored3D{
    [](Extra&, Object* o, float* v) { Put(v, RT(o)->anchoredPosition3D()); },
    [](Extra&, Object* o, const float* v) { RT(o)->SetAnchoredPosition3D(Take<Vector3>(v)); }, 3};
// Axis 0 is x and any other value is y, as an anchored position has two components here; only 0
// and 1 are used.
template <int Axis>
constexpr Accessor kAnchoredAxis{
    [](Extra&, Object* o, float* v) {
        Vector2 p = RT(o)->anchoredPosition();
        v[0] = Axis == 0 ? p.x : p.y;
    },
    [](Extra&, Object* o, const float* v) {
        Vector2 p = RT(o)->anchoredPosition();
        (Axis == 0 ? p.x : p.y) = v[0];
        RT(o)->SetAnchoredPosition(p);
    },
    1};

// The Euler accessors carry three angles and go with Shape::Euler, Punch or Shake, whereas the
// quaternion accessors below carry four components and go with Shape::Slerp.
constexpr Accessor kEuler{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->eulerAngles()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetEulerAngles(Take<Vector3>(v)); }, 3};
constexpr Accessor kLocalEuler{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->localEulerAngles()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetLocalEulerAngles(Take<Vector3>(v)); }, 3, TargetOp::LocalEuler};
constexpr Accessor kRotation{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->rotation()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetRotation(Take<Quaternion>(v)); }, 4};
constexpr Accessor kLocalRotation{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->localRotation()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetLocalRotation(Take<Quaternion>(v)); }, 4};
constexpr Accessor kLocalScale{
    [](Extra&, Object* o, float* v) { Put(v, T(o)->localScale()); },
    [](Extra&, Object* o, const float* v) { T(o)->SetLocalScale(Take<Vector3>(v)); }, 3, TargetOp::LocalScale};

using detail::Guarded;

// Accessor for tweens made by To. It ignores the Object and calls the functions stored in the
// record's Extra, which is why a custom tween works without a target. With no customGet the array
// is left untouched, and with no customSet the write does nothing.
template <class V>
constexpr Accessor kCustom{
    [](Extra& r, Object*, float* v) {
        if (r.customGet) Guarded("tween getter", [&] { r.customGet(v); });
    },
    [](Extra& r, Object*, const float* v) {
        if (r.customSet) Guarded("tween setter", [&] { r.customSet(v); });
    },
    Components<V>(), TargetOp::Custom};

// Common last step of all creators in this file. What input means depends on the shape: the end
// value for Lerp, Slerp, Euler and Jump, the punch vector for Punch, the strength for Shake. V
// must have as many components as acc declares, because the Accessor type does not carry V and the
// compiler cannot catch a mismatch. A null target is not tested here; the shortcuts that need one
// test it first.
template <class V>
Tween Make(const Object* target, const Accessor& acc, Shape shape, V input, float duration, Record** out = nullptr) {
    auto [tween, r] = TweenManager::Get().Create(target, acc, shape, duration);
    Put(ColdOf(*r).inputV, input);
    // Hands the record to helpers that have more to store. They use the pointer at once and do not
    // keep it; callers outside get only the Tween.
    if (out) *out = r;
    return tween;
}

// Wraps the typed functions in ones that work on float arrays, so that the record needs a single
// form for every V. Quaternions are interpolated with Slerp, the other types with Lerp.
template <class V>
Tween MakeCustom(const Object* target, std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    Record* r = nullptr;
    Tween t = Make(target, kCustom<V>, std::is_same_v<V, Quaternion> ? Shape::Slerp : Shape::Lerp, end, duration, &r);
    Extra& x = ColdOf(*r);
    // The test matters because a lambda around an empty std::function would itself count as set,
    // and calling it would throw std::bad_function_call. Skipping the assignment lets the null
    // check in kCustom work.
    if (getter) x.customGet = [g = std::move(getter)](float* v) { Put(v, g()); };
    if (setter) x.customSet = [s = std::move(setter)](const float* v) { s(Take<V>(v)); };
    return t;
}

// The end stays in Euler angles rather than becoming a quaternion, since a quaternion cannot tell
// 360 degrees from 0; the mode is stored beside it in the warm part of the record.
Tween MakeRotate(Transform* t, const Accessor& acc, Vector3 end, float duration, RotateMode mode) {
    if (!t) return {};
    Record* r = nullptr;
    Tween tw = Make(t, acc, Shape::Euler, end, duration, &r);
    WarmOf(*r).rotateMode = mode;
    return tw;
}

// The meaning of the param slots depends on the shape. For Punch, param[0] is the vibrato and
// param[1] the elasticity.
Tween MakePunch(Transform* t, const Accessor& acc, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) return {};
    Record* r = nullptr;
    Tween tw = Make(t, acc, Shape::Punch, punch, duration, &r);
    Extra& x = ColdOf(*r);
    x.param[0] = static_cast<float>(vibrato);
    x.param[1] = elasticity;
    return tw;
}

// For Shake, param[0] is the vibrato, param[1] the randomness in degrees and param[2] the fade
// flag, kept as 1 or 0 because the slots are floats.
Tween MakeShake(Transform* t, const Accessor& acc, float duration, Vector3 strength, int vibrato, float randomness,
                bool fadeOut) {
    if (!t) return {};
    Record* r = nullptr;
    Tween tw = Make(t, acc, Shape::Shake, strength, duration, &r);
    Extra& x = ColdOf(*r);
    x.param[0] = static_cast<float>(vibrato);
    x.param[1] = randomness;
    x.param[2] = fadeOut ? 1.0f : 0.0f;
    return tw;
}

// For Jump, param[0] is the height and param[1] the number of arcs. V is Vector3 for transforms
// and Vector2 for anchored positions; y is component 1 in both.
template <class V>
Tween MakeJump(Transform* t, const Accessor& acc, V end, float power, int count, float duration) {
    if (!t) return {};
    Record* r = nullptr;
    Tween tw = Make(t, acc, Shape::Jump, end, duration, &r);
    Extra& x = ColdOf(*r);
    x.param[0] = power;
    // At least one arc is stored, so a count of 0 or -2 becomes 1 and 3 stays 3.
    x.param[1] = static_cast<float>(count < 1 ? 1 : count);
    return tw;
}

// local must match acc: Path passes kPosition with false and LocalPath passes kLocalPosition with
// true, so that pathLocal names the space the waypoints are in.
Tween MakePath(Transform* t, const Accessor& acc, bool local, std::vector<Vector3> points, float duration,
               const PathOptions& options) {
    if (!t) return {};
    Record* r = nullptr;
    // A path has no single end value, so the input is a zero vector and the route is taken from
    // points.
    Tween tw = Make(t, acc, Shape::Path, Vector3{}, duration, &r);
    Extra& x = ColdOf(*r);
    x.points.assign(points.begin(), points.end());
    x.pathType = options.type;
    x.pathClosed = options.closed;
    x.pathOrient = options.orientToPath;
    x.pathResolution = options.resolution;
    x.pathLocal = local;
    return tw;
}

}  // namespace

namespace Tweens {

// The To overloads only fix V. Naming it explicitly keeps the getter and setter types from having
// to be deduced, and the functions are moved on so that their captures are not copied again.
Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeCustom<float>(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return MakeCustom<Vector2>(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return MakeCustom<Vector3>(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeCustom<Color>(target, std::move(getter), std::move(setter), end, duration);
}
Tween To(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
         float duration) {
    return MakeCustom<Quaternion>(target, std::move(getter), std::move(setter), end, duration);
}

// The null test is made here because Make passes its target straight on. For a null transform no
// record is created and the returned Tween is empty.
Tween Move(Transform* t, Vector3 end, float d) { return t ? Make(t, kPosition, Shape::Lerp, end, d) : Tween{}; }
Tween MoveX(Transform* t, float end, float d) { return t ? Make(t, kPositionAxis<0>, Shape::Lerp, end, d) : Tween{}; }
Tween MoveY(Transform* t, float end, float d) { return t ? Make(t, kPositionAxis<1>, Shape::Lerp, end, d) : Tween{}; }
Tween MoveZ(Transform* t, float end, float d) { return t ? Make(t, kPositionAxis<2>, Shape::Lerp, end, d) : Tween{}; }
Tween LocalMove(Transform* t, Vector3 end, float d) { return t ? Make(t, kLocalPosition, Shape::Lerp, end, d) : Tween{}; }
Tween LocalMoveX(Transform* t, float end, float d) { return t ? Make(t, kLocalPositionAxis<0>, Shape::Lerp, end, d) : Tween{}; }
Tween LocalMoveY(Transform* t, float end, float d) { return t ? Make(t, kLocalPositionAxis<1>, Shape::Lerp, end, d) : Tween{}; }
Tween LocalMoveZ(Transform* t, float end, float d) { return t ? Make(t, kLocalPositionAxis<2>, Shape::Lerp, end, d) : Tween{}; }
Tween AnchorMove(RectTransform* t, Vector2 end, float d) { return t ? Make(t, kAnchored, Shape::Lerp, end, d) : Tween{}; }
Tween AnchorMoveX(RectTransform* t, float end, float d) { return t ? Make(t, kAnchoredAxis<0>, Shape::Lerp, end, d) : Tween{}; }
Tween AnchorMoveY(RectTransform* t, float end, float d) { return t ? Make(t, kAnchoredAxis<1>, Shape::Lerp, end, d) : Tween{}; }
Tween AnchorMove3D(RectTransform* t, Vector3 end, float d) { return t ? Make(t, kAnchored3D, Shape::Lerp, end, d) : Tween{}; }

Tween Rotate(Transform* t, Vector3 end, float d, RotateMode mode) { return MakeRotate(t, kEuler, end, d, mode); }
Tween LocalRotate(Transform* t, Vector3 end, float d, RotateMode mode) { return MakeRotate(t, kLocalEuler, end, d, mode); }
Tween RotateQuaternion(Transform* t, Quaternion end, float d) { return t ? Make(t, kRotation, Shape::Slerp, end, d) : Tween{}; }
Tween LocalRotateQuaternion(Transform* t, Quaternion end, float d) {
    return t ? Make(t, kLocalRotation, Shape::Slerp, end, d) : Tween{};
}
Tween Scale(Transform* t, Vector3 end, float d) { return t ? Make(t, kLocalScale, Shape::Lerp, end, d) : Tween{}; }
// Uniform scale: an end of 2 becomes {2, 2, 2}. The null test is left to the vector overload.
Tween Scale(Transform* t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }

// Punches and shakes use the local accessors, so they act relative to the parent and go along when
// the parent moves.
Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, kLocalPosition, punch, d, vibrato, elasticity);
}
Tween PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, kLocalEuler, punch, d, vibrato, elasticity);
}
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return MakePunch(t, kLocalScale, punch, d, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(t, kLocalPosition, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(t, kLocalEuler, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeShake(t, kLocalScale, d, strength, vibrato, randomness, fadeOut);
}

Tween Jump(Transform* t, Vector3 end, float power, int count, float d) { return MakeJump(t, kPosition, end, power, count, d); }
Tween LocalJump(Transform* t, Vector3 end, float power, int count, float d) {
    return MakeJump(t, kLocalPosition, end, power, count, d);
}
// A RectTransform is passed on as a Transform, yet kAnchored casts it back to RectTransform; this
// holds because the parameter type here guarantees the object's real type.
Tween AnchorJump(RectTransform* t, Vector2 end, float power, int count, float d) {
    return MakeJump(t, kAnchored, end, power, count, d);
}

Tween Path(Transform* t, std::vector<Vector3> waypoints, float d, PathOptions options) {
    return MakePath(t, kPosition, false, std::move(waypoints), d, options);
}
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathOptions options) {
    return MakePath(t, kLocalPosition, true, std::move(waypoints), d, options);
}

Sequence NewSequence() { return TweenManager::Get().CreateSequence(); }

// The controls ask Current() rather than Get(): without a manager there are no tweens to end, so
// the answer is 0.
int Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}
int Complete(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteTarget(target) : 0;
}
int KillById(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillById(id, complete) : 0;
}
int KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}
bool IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}
int TotalPlaying() {
    TweenManager* m = TweenManager::Current();
    return m ? m->TotalPlaying() : 0;
}
int TotalActive() {
    TweenManager* m = TweenManager::Current();
    return m ? m->TotalActive() : 0;
}

void SetDefaultEaseForTesting(Ease ease) { TweenManager::Get().SetDefaultEase(ease); }
// Without a manager the answer is OutQuad, so this constant has to stay equal to the default that
// new tweens are given.
Ease DefaultEase() {
    TweenManager* m = TweenManager::Current();
    return m ? m->defaultEase() : Ease::OutQuad;
}

}  // namespace Tweens
}  // namespace engine
