/*
 * Steps tweens once a frame, writes their values to the target objects and runs their callbacks.
 * Tick sends each running record either through the short StepStraight or through Advance, which
 * handles delay, start, loop ends and completion by way of Seek, ApplyAt and Finish. A sequence
 * takes the same path but turns its position into a timeline time, and SeqGoto then moves its
 * children. Callbacks may kill, restart or complete the tween being stepped, so after user code
 * the steps check `alive` and compare `moves`, which the controls raise when they take over.
 * Killed records only go on a list; Compact resets and reuses their slots once no pass is running.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/tween/EaseFunctions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace tween_detail {

namespace {
// Unique across the process, so that no handle ever names a later tween or another engine's.
uint64_t NextSerial() {
    // The first serial handed out is 1, so 0 stays free to mark an empty handle, which Find
    // rejects.
    static uint64_t serial = 0;
    return ++serial;
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Quaternion ToQuaternion(const float* v) { return {v[0], v[1], v[2], v[3]}; }
void FromQuaternion(const Quaternion& q, float* v) {
    v[0] = q.x;
    v[1] = q.y;
    v[2] = q.z;
    v[3] = q.w;
}


// Decaying oscillation of a punch: `vibrato` swings over the tween, the swings back past the start
// scaled by `elasticity`, 0 at both ends.
float PunchOffset(float t, float vibrato, float elasticity) {
    // With a vibrato of 2 and an elasticity of 0.5, t = 0.125 is the first peak and gives 1 *
    // 0.875, while t = 0.375 is the first swing back and gives -0.5 * 0.625 = -0.3125. Progress
    // outside 0..1, as an overshooting ease gives, counts as no offset.
    if (t <= 0 || t >= 1) return 0;
    float s = std::sin(2 * Mathf::PI * std::max(1.0f, vibrato) * t);
    if (s < 0) s *= Clamp01(elasticity);
    return s * (1 - t);
}

// Height factor of `count` jumps at progress t: parabolas of height 1, 0 at every landing.
float JumpArc(float t, float count) {
    // With two jumps, t = 0.25 gives p = 0.5 and the full height 1; t = 0.5 gives p = 1, whose
    // fraction is 0, the landing between the jumps.
    if (t <= 0 || t >= 1) return 0;
    float p = t * std::max(1.0f, count);
    float f = p - std::floor(p);
    return 4 * f * (1 - f);
}

// Runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only shape the tangents, so neighbouring
// segments meet at their shared point.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

using detail::Guarded;
}  // namespace

TweenManager* TweenManager::instance_ = nullptr;

// Registering for the tween phase is what gets Tick called; the destructor takes the registration
// back.
TweenManager::TweenManager() {
    instance_ = this;
    Engine::Get().AddSystem(Phase::Tweens, this);
}

TweenManager::~TweenManager() {
    // Cleared only if it still names this manager, so that destroying an older one does not hide
    // its successor.
    if (instance_ == this) instance_ = nullptr;
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

// Gives nullptr rather than making a manager, for callers that should do nothing without an
// engine; Get is the variant that asks the engine for the service.
TweenManager* TweenManager::Current() { return Engine::Exists() ? instance_ : nullptr; }

TweenManager& TweenManager::Get() {
    if (TweenManager* m = Current()) return *m;
    return Engine::Get().GetService<TweenManager>();
}

// ---------------------------------------------------------------- records

uint32_t TweenManager::Allocate() {
    // Takes a freed slot first and grows only when there is none. Blocks are held by pointer, so
    // adding one leaves existing records where they are and references to them stay valid while
    // callbacks make new tweens.
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = count_;
        if ((slot >> kBlockShift) >= blocks_.size()) blocks_.push_back(std::make_unique<Block>());
        ++count_;
    }
    Record& r = At(slot);
    // The new serial is what makes handles to the slot's former tween stop matching in Find.
    WarmOf(r).serial = NextSerial();
    WarmOf(r).slot = slot;
    r.alive = true;
    r.ease = defaultEase_;
    return slot;
}

std::pair<Tween, Record*> TweenManager::Create(const Object* target, const Accessor& acc, Shape shape, float duration) {
    uint32_t slot = Allocate();
    Record& r = At(slot);
    WarmOf(r).acc = &acc;
    r.op = acc.op;
    if (target) {
        r.target = target->Id();
        r.hasTarget = true;
        // Positions go through a setter that a RectTransform overrides: only a plain Transform's is
        // written straight.
        if ((r.op == TargetOp::LocalPosition || r.op == TargetOp::Position) && typeid(*target) != typeid(Transform))
            r.op = TargetOp::Generic;
    } else if (r.op != TargetOp::Custom) {
        r.op = TargetOp::Generic;
    }
    r.shape = shape;
    // A zero, negative, NaN or infinite duration becomes 0, which Advance treats as being at the
    // end at once. Later code can therefore rely on a finite length that is not negative.
    r.duration = (duration > 0 && std::isfinite(duration)) ? duration : 0;
    active_.Add(&r);
    // Handles hold the slot plus one, so that slot 0 in a handle can mean empty. The same shifted
    // number is used for `parent` and for the children of sequences.
    return {Tween(slot + 1, WarmOf(r).serial), &r};
}

// A sequence has no accessor and no target; its duration starts at 0 and grows as elements are
// added. The linear ease replaces the default set by Allocate, which would otherwise bend the
// timeline.
Sequence TweenManager::CreateSequence() {
    uint32_t slot = Allocate();
    Record& r = At(slot);
    r.isSequence = true;
    r.ease = Ease::Linear;
    active_.Add(&r);
    return Sequence(slot + 1, WarmOf(r).serial);
}

// Expects the slot plus one, as handles store it. A killed record keeps its serial until Compact
// resets it, so a match does not mean that the tween is still running; callers check `alive` as
// well.
Record* TweenManager::Find(uint32_t slot, uint64_t serial) {
    Record* r = Slot(slot);
    return r && serial != 0 && WarmOf(*r).serial == serial ? r : nullptr;
}

// A record without a target counts as alive, so custom tweens and sequences are not ended by this
// test.
bool TweenManager::TargetAlive(const Record& r) const {
    return !r.hasTarget || ObjectRegistry::Resolve(r.target) != nullptr;
}

Object* TweenManager::TargetObject(const Record& r) const {
    return r.hasTarget ? ObjectRegistry::Resolve(r.target) : nullptr;
}

// Whole length in the tween's own time, with its delay and without its speed factor: a delay of
// 0.5 and three loops of 1 second give 3.5. Endless loops give infinity, which is why
// AddToSequence turns them into one loop before it asks for a child's span.
float TweenManager::Span(const Record& r) const {
    const Warm& w = WarmOf(r);
    if (w.loops < 0) return std::numeric_limits<float>::infinity();
    return w.delay + r.duration * static_cast<float>(std::max(1, w.loops));
}

void TweenManager::Compact() {
    // Freeing a record destroys its callbacks, which may end further tweens: repeat until settled,
    // always dropping ended tweens from the list before their slots are reused.
    while (active_.stale() || !dead_.empty()) {
        active_.Compact();
        // After the swap `dead_` is empty and can take the tweens that end while these slots are
        // cleaned, without disturbing the loop over `recycling_`.
        recycling_.swap(dead_);
        for (uint32_t slot : recycling_) {
            Record& r = At(slot);
            Extra& x = ColdOf(r);
            r = Record{};
            PosOf(r) = 0;
            WarmOf(r) = Warm{};
            {
                // The old callbacks die last, on a clean slot (their captures may end further tweens);
                // the vectors keep their memory for the next tween in this slot.
                Extra old = std::move(x);
                x = Extra{};
                x.points = std::move(old.points);
                x.lengths = std::move(old.lengths);
                x.entries = std::move(old.entries);
                x.points.clear();
                x.lengths.clear();
                x.entries.clear();
            }
            // Given back only after the old callbacks are destroyed, so a tween made by one of
            // their destructors cannot land in a slot that is still being cleaned.
            free_.push_back(slot);
        }
        recycling_.clear();
    }
}

// ---------------------------------------------------------------- the pass

void TweenManager::Tick(Phase) {
    Engine& engine = Engine::Get();
    const float scaled = engine.deltaTime();
    const float unscaled = engine.unscaledDeltaTime();
    // Tweens made during the pass (appended) run from the next pass.
    active_.Pass([&](Record* p) {
        Record& r = *p;
        // A completed tween kept by SetAutoKill(false) stays in the list but is not advanced until
        // a control clears `complete`.
        if (r.paused | r.complete) return;
        const float dt = (r.unscaled ? unscaled : scaled) * r.timeScale;
        // A false result means StepStraight changed nothing, so Advance can take the same dt
        // without counting it twice.
        if (r.straight && StepStraight(r, dt)) [[likely]]
            return;
        Advance(r, dt);
        if (r.alive) r.straight = StraightEligible(r);
    });
    // If a pass over the list is still under way further up the call stack, reclaiming has to
    // wait, since it would reset records that pass is still walking.
    if (!active_.InPass()) Compact();
}

// The common case after its first full step: a started lerp (move, scale, Euler rotation, fade,
// colour...) with a built-in ease, no update callback and nothing left of its delay. Any change of
// those (a new ease, an update callback, a restart) clears `straight` until the next full step.
bool TweenManager::StraightEligible(const Record& r) {
    // What rules a tween out for good first, so that punches, paths and sequences pay little.
    if (!(r.shape == Shape::Lerp || r.shape == Shape::Euler) || r.op == TargetOp::Custom || r.isSequence) return false;
    // Each condition stands for something StepStraight leaves out: it divides by the duration,
    // resolves the target without asking whether there is one, and checks neither `alive` nor
    // `moves` after writing, as no tween callback runs within a loop here.
    const Warm& w = WarmOf(r);
    return r.alive && !r.nested && r.started && !r.customEase && r.hasTarget && r.duration > 0 &&
           !(w.delayElapsed < w.delay) && !ColdOf(r).onUpdate;
}

// The straight step of an eligible tween that stays within its current loop: the same arithmetic
// as the full step (Advance, Seek, ApplyAt, ApplyValue), with one target lookup and no callback.
// Gives the target written, or nullptr with nothing changed when the step needs the full path (a
// loop end, a lost target).
[[gnu::always_inline]] inline Object* TweenManager::StepStraight(Record& r, float dt) {
    Object* o = ObjectRegistry::Resolve(r.target);  // first: little is live across its call
    if (!o) return nullptr;
    // Written this way round so that NaN, too, becomes 0 and cannot spoil the stored position.
    if (!(dt >= 0)) dt = 0;
    const float d = r.duration;
    const float pos = PosOf(r) + dt;
    // Landing exactly on the end also counts as a loop end. The position is not stored yet, so the
    // full step starts from the old one.
    if (!(pos < d)) return nullptr;
    PosOf(r) = pos;
    // 0 <= pos < d, so t is already within 0..1 (the full step's clamp changes nothing here).
    float t = pos / d;
    // Odd loops run backwards: a quarter of the way into loop 1, t becomes 0.75.
    if (r.loopType == LoopType::Yoyo && (r.loop & 1)) t = 1 - t;
    // The default ease first; 1 - (1 - t)^2 is exactly 0 and 1 at the ends, as Evaluate gives.
    const float e = r.ease == Ease::OutQuad ? 1 - (1 - t) * (1 - t)
                                            : ease_detail::Evaluate(r.ease, t, WarmOf(r).overshoot);
    // Incremental loops add the whole change once for each loop already played. With start 10,
    // change 4, loop 2 and e = 0.5, k is 2.5 and the value 20.
    const float k = (r.loopType == LoopType::Incremental ? static_cast<float>(r.loop) : 0.0f) + e;
    const float* s = r.startV;
    const float* c = r.changeV;
    if (r.op == TargetOp::LocalPosition) {  // the commonest tween first
        // The qualified call skips the virtual dispatch. That is right only because Create leaves
        // this op to targets that are exactly a Transform and turns others into Generic.
        static_cast<Transform*>(o)->Transform::SetLocalPosition({s[0] + c[0] * k, s[1] + c[1] * k, s[2] + c[2] * k});
        return o;
    }
    switch (r.op) {
        case TargetOp::LocalPosition:
            break;
        case TargetOp::Position: {
            auto* tr = static_cast<Transform*>(o);
            const Vector3 p{s[0] + c[0] * k, s[1] + c[1] * k, s[2] + c[2] * k};
            // Without a parent the world position is the local position, so the conversion can be
            // skipped.
            if (tr->parent())
                tr->SetPosition(p);
            else
                tr->Transform::SetLocalPosition(p);
            return o;
        }
        case TargetOp::LocalScale:
            static_cast<Transform*>(o)->SetLocalScale({s[0] + c[0] * k, s[1] + c[1] * k, s[2] + c[2] * k});
            return o;
        case TargetOp::LocalEuler:
            static_cast<Transform*>(o)->SetLocalEulerAngles({s[0] + c[0] * k, s[1] + c[1] * k, s[2] + c[2] * k});
            return o;
        case TargetOp::Anchored:
            static_cast<RectTransform*>(o)->SetAnchoredPosition({s[0] + c[0] * k, s[1] + c[1] * k});
            return o;
        case TargetOp::GroupAlpha:
            static_cast<CanvasGroup*>(o)->SetAlpha(s[0] + c[0] * k);
            return o;
        case TargetOp::GraphicAlpha: {
            auto* g = static_cast<Graphic*>(o);
            // The colour is read afresh at every step, so changes other code makes to red, green
            // or blue survive the fade.
            Color col = g->color();
            col.a = s[0] + c[0] * k;
            g->SetColor(col);
            return o;
        }
        case TargetOp::Generic:
        case TargetOp::Custom:
            break;
    }
    // Any other accessor (axis moves, world rotations, colours...) through its setter.
    float v[4] = {};
    const Accessor& acc = *WarmOf(r).acc;
    for (int i = 0; i < acc.components; ++i) v[i] = s[i] + c[i] * k;
    acc.set(ColdOf(r), o, v);
    return o;
}

void TweenManager::Advance(Record& r, float dt) {
    Warm& w = WarmOf(r);
    if (!TargetAlive(r)) {
        Kill(r, false);  // the target is gone: end silently
        return;
    }
    if (!(dt >= 0)) dt = 0;
    if (w.delayElapsed < w.delay) {
        // Time left over from the delay goes into the first loop: with a delay of 0.2, 0.15 of it
        // elapsed and a dt of 0.1, the tween plays 0.05 in this step.
        w.delayElapsed += dt;
        if (w.delayElapsed < w.delay) return;
        dt = w.delayElapsed - w.delay;
        w.delayElapsed = w.delay;
    }
    // Complete, Restart and Goto raise `moves`. If it differs after user code has run, one of them
    // has already placed the tween, and going on here would overwrite its position with stale
    // values.
    const uint32_t moves = w.moves;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || w.moves != moves || r.complete || r.paused) return;
    }
    const float d = r.duration;
    // Index of the final loop counted from 0, or -1 for endless loops; loop counts of 0 and 1 both
    // give 0.
    const int lastLoop = w.loops < 0 ? -1 : std::max(1, w.loops) - 1;
    if (d <= 0) {
        // Nothing to play: at the end at once (endless loops count as one).
        int loop = lastLoop < 0 ? r.loop : lastLoop;
        r.loop = loop;
        PosOf(r) = 0;
        ApplyAt(r, loop, 0, true);
        if (r.alive && w.moves == moves) Finish(r);
        return;
    }
    int loop = r.loop;
    float pos = PosOf(r) + dt;
    int steps = 0;
    // With d = 1, position 0.9, dt 2.3 and five loops, 3.2 becomes loop 3 at 0.2. The last loop is
    // not subtracted, so a position still at or past d tells that the end was reached.
    while (pos >= d && (lastLoop < 0 || loop < lastLoop)) {
        pos -= d;
        ++loop;
        // Bounds the work for a tiny duration or a huge step: the loops beyond the limit are
        // dropped and only the place within the loop is kept.
        if (++steps >= kMaxLoopsPerStep) {
            pos = std::fmod(pos, d);
            break;
        }
    }
    const bool reachedEnd = lastLoop >= 0 && loop >= lastLoop && pos >= d;
    if (reachedEnd) pos = d;
    Seek(r, loop, pos, true);
    if (!r.alive || w.moves != moves) return;
    if (reachedEnd) Finish(r);
}

void TweenManager::Start(Record& r, bool fire) {
    Warm& w = WarmOf(r);
    // Nothing but recycling the slot clears this flag, so the start values are read once per
    // tween. A restart therefore returns to the values found here, and repeats the same shake
    // offsets and path.
    r.started = true;
    Object* target = TargetObject(r);
    Extra& x = ColdOf(r);
    float cur[4] = {};
    if (w.acc && w.acc->get) w.acc->get(x, target, cur);
    const int n = w.acc ? w.acc->components : 0;
    switch (r.shape) {
        case Shape::Lerp:
        case Shape::Jump:
            // From has already worked out both ends and moved the target; reading the current
            // value here would replace the end it saved.
            if (!w.fromApplied)
                for (int i = 0; i < n; ++i) {
                    r.startV[i] = cur[i];
                    x.endV[i] = w.relative ? cur[i] + x.inputV[i] : x.inputV[i];
                }
            break;
        case Shape::Euler:
            // In Fast mode a turn from 350 to 10 ends at 370, 20 degrees on, instead of going back
            // 340. The end may leave 0..360 on purpose, since the angles are interpolated as plain
            // numbers.
            if (!w.fromApplied)
                for (int i = 0; i < n; ++i) {
                    r.startV[i] = cur[i];
                    if (w.relative || w.rotateMode == RotateMode::Add)
                        x.endV[i] = cur[i] + x.inputV[i];
                    else if (w.rotateMode == RotateMode::Fast)
                        x.endV[i] = cur[i] + Mathf::DeltaAngle(cur[i], x.inputV[i]);
                    else
                        x.endV[i] = x.inputV[i];
                }
            break;
        case Shape::Slerp:
            if (!w.fromApplied) {
                for (int i = 0; i < 4; ++i) r.startV[i] = cur[i];
                Quaternion end = ToQuaternion(x.inputV);
                // The given rotation is multiplied on the right, so it acts in the target's own
                // axes. Swapping the factors would turn it about the parent's axes.
                if (w.relative) end = ToQuaternion(cur) * end;
                FromQuaternion(end.Normalized(), x.endV);
            }
            break;
        case Shape::Punch:
            for (int i = 0; i < n; ++i) r.startV[i] = cur[i];
            break;
        case Shape::Shake:
            for (int i = 0; i < n; ++i) r.startV[i] = cur[i];
            PrepareShake(r);
            break;
        case Shape::Path:
            for (int i = 0; i < n; ++i) r.startV[i] = cur[i];
            PreparePath(r);
            break;
    }
    // Lerp, Euler and Jump tweens read this change; it is stored beside startV so that a straight
    // step does not have to fetch endV from the cold data.
    for (int i = 0; i < 4; ++i) r.changeV[i] = x.endV[i] - r.startV[i];
    if (fire && !w.startFired) {
        w.startFired = true;
        Fire(r, &Extra::onStart);
    }
}

// A custom function wins over a curve, and a curve over the built-in ease. Only the input is
// clamped: the result may leave 0..1, which is how overshooting eases go past the target.
float TweenManager::Eased(const Record& r, float t) const {
    const Warm& w = WarmOf(r);
    t = Clamp01(t);
    if (!r.customEase) return EvaluateEase(r.ease, t, w.overshoot);
    const Extra& x = ColdOf(r);
    if (x.easeFn) {
        // Starts as t, so a function that throws leaves linear progress for this step.
        float v = t;
        Guarded("tween ease", [&] { v = x.easeFn(t); });
        return v;
    }
    if (x.curve) return x.curve->Evaluate(t);
    return EvaluateEase(r.ease, t, w.overshoot);
}

void TweenManager::ApplyAt(Record& r, int loop, float pos, bool fire) {
    const float d = r.duration;
    if (r.isSequence) {
        float tl;
        // A linear sequence takes its position as it is, without dividing and multiplying, so
        // entry times are compared with an unrounded value. With d = 4, position 1 of a backward
        // Yoyo loop is timeline time 3.
        if (r.ease == Ease::Linear && !r.customEase)
            tl = (r.loopType == LoopType::Yoyo && (loop & 1)) ? d - pos : pos;
        else {
            float t = d > 0 ? pos / d : 1;
            if (r.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
            tl = Eased(r, t) * d;
        }
        SeqGoto(r, tl, fire);
        return;
    }
    // A zero duration counts as the end of the loop. With two Yoyo loops the last one runs
    // backwards, so such a tween ends on its start value.
    float t = d > 0 ? Clamp01(pos / d) : 1;
    if (r.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    ApplyValue(r, loop, Eased(r, t));
    if (fire && r.alive) Fire(r, &Extra::onUpdate);
}

void TweenManager::ApplyValue(Record& r, int loop, float e) {
    Warm& w = WarmOf(r);
    Object* target = TargetObject(r);
    // The target may have been destroyed since the step began, by a callback for instance; the
    // accessor must not be handed a null object in that case.
    if (r.hasTarget && !target) return;
    Extra& x = ColdOf(r);
    float v[4] = {};
    const int n = w.acc ? w.acc->components : 0;
    const float inc = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    switch (r.shape) {
        case Shape::Lerp:
        case Shape::Euler:
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + r.changeV[i] * (inc + e);
            break;
        case Shape::Jump: {
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + r.changeV[i] * (inc + e);
            // The arc goes on the second component only: param[0] is the height and param[1] the
            // number of jumps. It follows the eased progress, as the movement does.
            if (n > 1) v[1] += x.param[0] * JumpArc(e, x.param[1]);
            break;
        }
        case Shape::Slerp:
            FromQuaternion(Quaternion::SlerpUnclamped(ToQuaternion(r.startV), ToQuaternion(x.endV), e), v);
            break;
        case Shape::Punch: {
            float k = PunchOffset(e, x.param[0], x.param[1]);
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + x.inputV[i] * k;
            break;
        }
        case Shape::Shake: {
            // Progress is spread evenly over the segments between the prepared offsets. With five
            // segments, e = 0.5 gives f = 2.5, halfway from point 2 to point 3. The cap on the
            // index lets e = 1 land on the last point instead of reading past it.
            const size_t segs = x.points.size() > 1 ? x.points.size() - 1 : 0;
            Vector3 off;
            if (segs > 0) {
                float f = Clamp01(e) * static_cast<float>(segs);
                size_t i = std::min(static_cast<size_t>(f), segs - 1);
                off = Vector3::LerpUnclamped(x.points[i], x.points[i + 1], f - static_cast<float>(i));
            }
            const float o[3] = {off.x, off.y, off.z};
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + (i < 3 ? o[i] : 0.0f);
            break;
        }
        case Shape::Path: {
            Vector3 dir;
            EvaluatePath(r, e, v, x.pathOrient ? &dir : nullptr);
            // A direction of almost no length has no usable angle, so the rotation is left as it
            // was. Otherwise the target turns about z only: a direction of (0, 1) gives 90
            // degrees.
            if (x.pathOrient && target && dir.SqrMagnitude() > 1e-12f) {
                auto* t = static_cast<Transform*>(target);
                Quaternion q = Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
                if (x.pathLocal)
                    t->SetLocalRotation(q);
                else
                    t->SetRotation(q);
            }
            break;
        }
    }
    if (w.acc && w.acc->set) w.acc->set(x, target, v);
}

void TweenManager::Seek(Record& r, int loop, float pos, bool fire) {
    Warm& w = WarmOf(r);
    const uint32_t moves = w.moves;
    // Each loop passed is played to its end before the next begins, so a long step from loop 1 to
    // loop 3 still fires OnStepComplete for loops 1 and 2 and lets a sequence reach all its
    // entries. A target loop behind the current one skips this.
    while (r.loop < loop) {
        ApplyAt(r, r.loop, r.duration, fire);  // the end of the current loop
        if (!r.alive || w.moves != moves) return;
        if (fire) {
            Fire(r, &Extra::onStepComplete);
            if (!r.alive || w.moves != moves) return;
        }
        ++r.loop;
        PosOf(r) = 0;
        // A Yoyo sequence goes on backwards from where it stands, so it must not be wound back.
        // The others return to 0 without callbacks, which also re-arms the entries at time 0.
        if (r.isSequence && r.loopType != LoopType::Yoyo) {
            SeqGoto(r, 0, false);  // the next loop runs the timeline from its start again
            if (!r.alive || w.moves != moves) return;
        }
    }
    r.loop = loop;
    PosOf(r) = pos;
    ApplyAt(r, loop, pos, fire);
}

void TweenManager::Finish(Record& r) {
    Warm& w = WarmOf(r);
    // Set before the callbacks so that they already see the tween as complete. The order is
    // OnStepComplete, OnComplete, then through Kill OnKill and OnEnd.
    r.complete = true;
    PosOf(r) = r.duration;
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    const uint32_t moves = w.moves;
    // While this is set, Complete returns at once and KillMatching with completion passes the
    // tween over, so a callback cannot complete its own tween a second time.
    w.completing = true;
    Fire(r, &Extra::onStepComplete);
    if (r.alive && w.moves == moves && !w.completeFired) {
        w.completeFired = true;
        Fire(r, &Extra::onComplete);
    }
    w.completing = false;
    if (!r.alive || w.moves != moves) return;  // killed or restarted by a callback
    if (w.autoKill) Kill(r, true);
}

// ---------------------------------------------------------------- callbacks

void TweenManager::Fire(Record& r, TweenCallback Extra::*slot) {
    TweenCallback& stored = ColdOf(r).*slot;  // blocks never move: stays valid
    if (!stored) return;
    // Run a moved-out copy: the callback may replace itself or end the tween.
    TweenCallback fn = std::move(stored);
    stored = nullptr;
    Guarded("tween callback", fn);
    // Put back for the next loop or restart, unless the callback set a successor or the tween
    // ended; in those cases the old one is destroyed on return.
    if (r.alive && !stored) stored = std::move(fn);
}

void TweenManager::FireEnd(Record& r) {
    Warm& w = WarmOf(r);
    if (w.endFired) return;
    // Set before the callback runs, so nothing it does can fire it again. Unlike Fire, the
    // callback is not put back.
    w.endFired = true;
    TweenCallback& stored = ColdOf(r).onEnd;
    if (!stored) return;
    TweenCallback fn = std::move(stored);
    stored = nullptr;
    Guarded("tween callback", fn);
}

// ---------------------------------------------------------------- sequences

void TweenManager::SeqGoto(Record& s, float to, bool fire) {
    Warm& sw = WarmOf(s);
    if (!(to > 0)) to = 0;
    if (to > s.duration) to = s.duration;
    const float from = sw.seqLast;
    // Fresh means that the timeline stands at its start and the entries at the starting time have
    // not run yet. Without it, a callback at time 0 would be missed, as the range test leaves out
    // the starting time.
    const bool fresh = sw.seqFresh;
    if (to == from) {
        if (to == 0 && !fire) sw.seqFresh = true;
        if (!(fresh && fire)) return;
    }
    const bool forward = to >= from;
    const uint32_t moves = sw.moves;
    // Keeps the controls off while the entries are being walked: Restart, Rewind and Goto are
    // refused, and Complete only leaves a request.
    s.busy = true;
    std::vector<SequenceEntry>& entries = ColdOf(s).entries;  // not changed once the sequence runs
    const size_t n = entries.size();
    for (size_t k = 0; k < n; ++k) {
        // Going backwards the entries are visited last first, so that where several children drive
        // the same value, the earliest one writes last and its state stands.
        SequenceEntry& e = entries[forward ? k : n - 1 - k];
        if (e.child) {
            ChildGoto(s, e, to, fire, forward);
        } else if (fire) {
            // The starting time is left out and the destination included, so moves that follow on
            // from each other run a callback once: one at 2 runs in the move from 1 to 2 and not
            // in the move from 2 to 3. Backwards the rule is the same.
            bool hit = forward ? ((fresh ? e.time >= from : e.time > from) && e.time <= to)
                               : (e.time < from && e.time >= to);
            if (hit && e.fn) Guarded("tween callback", e.fn);
        }
        if (!s.alive || sw.moves != moves) break;
    }
    s.busy = false;
    if (sw.moves != moves) return;
    sw.seqLast = to;
    if (to == 0 && !fire)
        sw.seqFresh = true;
    else if (to > 0 || fire)
        sw.seqFresh = false;
    // A callback asked for completion during the walk. It is done only now, with `busy` cleared,
    // because Complete would otherwise just postpone it again.
    if (sw.completeRequested && s.alive) {
        sw.completeRequested = false;
        Complete(s);
    }
}

void TweenManager::ChildGoto(Record& s, SequenceEntry& e, float to, bool fire, bool forward) {
    Record* c = Slot(e.child);
    if (!c || !c->alive || c->targetLost) return;
    // Past its end the child gets its full span instead of the difference, so rounding cannot
    // leave it a little short of its end value. Before its start the local time is negative.
    float local = to >= e.end ? Span(*c) : to - e.time;
    SetChildLocal(*c, local, fire, forward);
}

void TweenManager::SetChildLocal(Record& c, float local, bool fire, bool forward) {
    Warm& cw = WarmOf(c);
    if (!TargetAlive(c)) {
        c.targetLost = true;  // skipped from now on; the sequence goes on
        FireEnd(c);
        return;
    }
    // An unstarted child is left alone until its time comes, so it reads its start values when the
    // timeline reaches it and picks up what earlier children have done to the same target.
    if (local < cw.delay && !c.started) return;  // not reached yet
    const float d = c.duration;
    const int count = std::max(1, cw.loops);
    const float total = d * static_cast<float>(count);
    // With a delay of 0.5 and two loops of 1 second, local 1.75 gives inner 1.25, that is loop 1
    // at 0.25. A started child moved back before its delay goes to its start value.
    float inner = local < cw.delay ? 0.0f : std::min(local - cw.delay, total);
    if (local >= Span(c)) inner = total;
    const uint32_t moves = cw.moves;
    if (!c.started) {
        Start(c, fire);
        // This early return of an unmoved child matters when a later child drives the same value:
        // a finished one does not keep writing its end over it.
        if (!c.alive || cw.moves != moves) return;
    } else if (inner == cw.lastLocal) {
        return;  // nothing changed for this child
    }
    cw.lastLocal = inner;
    const bool atEnd = inner >= total;
    int loop;
    float pos;
    if (d <= 0 || atEnd) {
        loop = count - 1;
        pos = d;
    } else {
        loop = std::min(static_cast<int>(inner / d), count - 1);
        pos = inner - static_cast<float>(loop) * d;
    }
    // Moving forwards, Seek plays the loop ends in between and fires their callbacks. Moving
    // backwards, the child is placed directly, without OnStepComplete for the loops skipped.
    if (forward && loop >= c.loop)
        Seek(c, loop, pos, fire);
    else {
        c.loop = loop;
        PosOf(c) = pos;
        ApplyAt(c, loop, pos, fire);
    }
    if (!c.alive || cw.moves != moves) return;
    if (atEnd) {
        // Completion is reported once per arrival at the end; moving back inside the child re-arms
        // it, so a looping sequence reports it again each time round. The child is not killed
        // here, as later loops need it.
        if (!c.childDone) {
            c.childDone = true;
            if (fire) {
                Fire(c, &Extra::onStepComplete);
                if (c.alive && cw.moves == moves) Fire(c, &Extra::onComplete);
            }
        }
    } else {
        c.childDone = false;
    }
}

bool TweenManager::AddToSequence(Record& seq, Record& child, float time, bool join) {
    Warm& seqw = WarmOf(seq);
    Warm& childw = WarmOf(child);
    if (!seq.alive || !seq.isSequence) return false;
    // A refused element leaves both records unchanged, so a rejected tween goes on as an
    // independent one.
    if (seq.started || seq.nested || seqw.delayElapsed > 0) {
        Log::Warning("Sequence: cannot add to a sequence that has started or is nested");
        return false;
    }
    if (&child == &seq || !child.alive || child.nested || child.started || childw.delayElapsed > 0) {
        Log::Warning("Sequence: only a new tween that is in no sequence can be added");
        return false;
    }
    if (childw.loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
        childw.loops = 1;
    }
    child.nested = true;
    childw.parent = seqw.slot + 1;
    child.paused = false;
    active_.MarkStale();
    if (join) time = seqw.lastAddTime;
    if (!(time > 0)) time = 0;
    SequenceEntry e;
    e.time = time;
    // The span is taken once, here, so the child's delay and loops must already be set when it is
    // added.
    e.end = time + Span(child);
    e.child = childw.slot + 1;
    std::vector<SequenceEntry>& entries = ColdOf(seq).entries;
    // Finds the place after all entries with the same time, so elements sharing a start time run
    // in the order they were added, and the list stays sorted as SeqGoto needs it.
    auto it = std::upper_bound(entries.begin(), entries.end(), time,
                               [](float t, const SequenceEntry& x) { return t < x.time; });
    entries.insert(it, std::move(e));
    // An element extends the timeline only if it ends later: a 2 second tween inserted at 0.5 into
    // a 1 second sequence makes it 2.5 long.
    seq.duration = std::max(seq.duration, time + Span(child));
    seqw.lastAddTime = time;
    return true;
}

void TweenManager::AddCallback(Record& seq, float time, TweenCallback fn) {
    Warm& seqw = WarmOf(seq);
    if (!seq.alive || !seq.isSequence) return;
    if (seq.started || seq.nested || seqw.delayElapsed > 0) {
        Log::Warning("Sequence: cannot add to a sequence that has started or is nested");
        return;
    }
    if (!(time > 0)) time = 0;
    SequenceEntry e;
    // A callback takes no time, yet it can lengthen the timeline if it lies past the end, and a
    // tween joined next starts at its time.
    e.time = e.end = time;
    e.fn = std::move(fn);
    std::vector<SequenceEntry>& entries = ColdOf(seq).entries;
    auto it = std::upper_bound(entries.begin(), entries.end(), time,
                               [](float t, const SequenceEntry& x) { return t < x.time; });
    entries.insert(it, std::move(e));
    seq.duration = std::max(seq.duration, time);
    seqw.lastAddTime = time;
}

void TweenManager::AppendInterval(Record& seq, float seconds) {
    if (!seq.alive || !seq.isSequence || seq.started || seq.nested || !(seconds > 0)) return;
    // An interval needs no entry, only a longer timeline. After 1 second appended to a sequence of
    // 2, the next Append starts at 3, while a Join starts at 2, where the interval begins.
    WarmOf(seq).lastAddTime = seq.duration;
    seq.duration += seconds;
}

void TweenManager::PrependInterval(Record& seq, float seconds) {
    if (!seq.alive || !seq.isSequence || seq.started || seq.nested || !(seconds > 0)) return;
    // All entries move by the same amount, so their order holds; the time of the last element
    // moves along so that a later Join still meets it.
    for (SequenceEntry& e : ColdOf(seq).entries) {
        e.time += seconds;
        e.end += seconds;
    }
    seq.duration += seconds;
    WarmOf(seq).lastAddTime += seconds;
}

// ---------------------------------------------------------------- punch, shake, path

void TweenManager::PrepareShake(Record& r) {
    Extra& x = ColdOf(r);
    // Builds count + 2 points: a zero, the offsets and a closing zero. The shake thus leaves from
    // the start value and comes back to it. param[0] is the number of offsets, param[1] the
    // randomness in degrees and param[2] switches the fade.
    const int count = std::max(1, static_cast<int>(x.param[0]));
    const float randomness = Mathf::Clamp(x.param[1], 0.0f, 180.0f);
    const bool fadeOut = x.param[2] != 0;
    const Vector3 strength{x.inputV[0], x.inputV[1], x.inputV[2]};
    x.points.clear();
    x.points.push_back(Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    float zSign = Random::value() < 0.5f ? -1.0f : 1.0f;
    for (int k = 1; k <= count; ++k) {
        // Each offset points roughly opposite to the one before, give or take the randomness; at 0
        // the shake swings along a single line.
        if (k > 1) angle += 180.0f + Random::Range(-randomness, randomness);
        // With four offsets the fade factors are 1, 0.75, 0.5 and 0.25.
        float fade = fadeOut ? static_cast<float>(count - k + 1) / static_cast<float>(count) : 1.0f;
        float a = angle * Mathf::Deg2Rad;
        float z = Random::Range(1.0f - randomness / 180.0f, 1.0f) * ((k & 1) ? zSign : -zSign);
        x.points.push_back(Vector3{strength.x * std::cos(a), strength.y * std::sin(a), strength.z * z} * fade);
    }
    x.points.push_back(Vector3{});
}

void TweenManager::PreparePath(Record& r) {
    Extra& x = ColdOf(r);
    // x.points holds the waypoints; the path starts where the target stands.
    const Vector3 start{r.startV[0], r.startV[1], r.startV[2]};
    // This changes the waypoint list itself, so it may run only once per tween, which Start
    // ensures. Without any waypoint the list holds just the start, and the target stays where it
    // is.
    x.points.insert(x.points.begin(), start);
    if (x.pathClosed && x.points.size() > 1) x.points.push_back(start);
    // A straight segment needs one length sample, a curved one as many as its resolution.
    // EvaluatePath must work out the same number, because it finds the segment from the sample
    // index.
    const int res = x.pathType == PathType::Linear ? 1 : std::max(1, x.pathResolution);
    x.lengths.clear();
    x.lengths.push_back(0);
    const size_t segs = x.points.size() - 1;
    auto ctrl = [&](long i) -> Vector3 {
        long n = static_cast<long>(x.points.size());
        if (x.pathClosed && n > 2) {
            long m = n - 1;  // distinct points; the last repeats the first
            // Wraps in both directions, so a closed curve is smooth across its seam: with four
            // distinct points, index -1 gives point 3. An open path repeats its end points
            // instead.
            return x.points[static_cast<size_t>(((i % m) + m) % m)];
        }
        return x.points[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
    };
    Vector3 prev = start;
    float total = 0;
    for (size_t s = 0; s < segs; ++s) {
        for (int k = 1; k <= res; ++k) {
            float u = static_cast<float>(k) / static_cast<float>(res);
            long i = static_cast<long>(s);
            Vector3 p = x.pathType == PathType::Linear
                            ? Vector3::LerpUnclamped(x.points[s], x.points[s + 1], u)
                            : CatmullRom(ctrl(i - 1), ctrl(i), ctrl(i + 1), ctrl(i + 2), u);
            // Adds up the chords between samples. The running totals never fall, which the binary
            // search in EvaluatePath relies on.
            total += Vector3::Distance(prev, p);
            x.lengths.push_back(total);
            prev = p;
        }
    }
}

void TweenManager::EvaluatePath(const Record& r, float t, float* out, Vector3* direction) const {
    const Extra& x = ColdOf(r);
    const size_t n = x.points.size();
    if (n == 0) return;
    auto ctrl = [&](long i) -> Vector3 {
        long count = static_cast<long>(n);
        if (x.pathClosed && count > 2) {
            long m = count - 1;
            return x.points[static_cast<size_t>(((i % m) + m) % m)];
        }
        return x.points[static_cast<size_t>(std::clamp(i, 0L, count - 1))];
    };
    const int res = x.pathType == PathType::Linear ? 1 : std::max(1, x.pathResolution);
    auto at = [&](size_t seg, float u) -> Vector3 {
        long i = static_cast<long>(seg);
        if (x.pathType == PathType::Linear) return Vector3::LerpUnclamped(x.points[seg], x.points[seg + 1], u);
        return CatmullRom(ctrl(i - 1), ctrl(i), ctrl(i + 1), ctrl(i + 2), u);
    };
    Vector3 p = x.points[0];
    const float total = x.lengths.empty() ? 0.0f : x.lengths.back();
    if (n > 1 && total > 0) {
        // Progress is a share of the length, not of the number of waypoints, so speed does not
        // depend on their spacing. The clamp holds an overshooting ease at the ends of the path.
        const float want = Clamp01(t) * total;
        // The sample interval [j, j + 1] holding the distance `want`.
        auto it = std::upper_bound(x.lengths.begin(), x.lengths.end(), want);
        // With lengths 0, 2, 5 and a wanted distance of 3, the search stops at index 2, so j is 1
        // and f is one third. At the full length it runs off the end, and the cap below picks the
        // last interval with f = 1.
        size_t j = it == x.lengths.begin() ? 0 : static_cast<size_t>(it - x.lengths.begin()) - 1;
        const size_t samples = x.lengths.size() - 1;
        if (j >= samples) j = samples - 1;
        float span = x.lengths[j + 1] - x.lengths[j];
        float f = span > 0 ? (want - x.lengths[j]) / span : 0.0f;
        // Turns the sample index back into a segment and a place in it: with a resolution of 10,
        // sample 23 lies in segment 2 and begins at u0 = 0.3.
        size_t seg = j / static_cast<size_t>(res);
        float u0 = static_cast<float>(j % static_cast<size_t>(res)) / static_cast<float>(res);
        float u1 = u0 + 1.0f / static_cast<float>(res);
        if (x.pathType == PathType::Linear) {
            p = Vector3::LerpUnclamped(x.points[seg], x.points[seg + 1], f);
            if (direction) *direction = x.points[seg + 1] - x.points[seg];
        } else {
            p = at(seg, u0 + (u1 - u0) * f);
            // The chord across the whole sample interval serves as direction, so the heading
            // changes in small steps from one interval to the next.
            if (direction) *direction = at(seg, u1) - at(seg, u0);
        }
    }
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

// ---------------------------------------------------------------- controls

void TweenManager::Kill(Record& r, bool fireOnKill) {
    if (!r.alive) return;
    if (!TargetAlive(r)) fireOnKill = false;  // a destroyed target ends its tweens silently
    // Cleared before anything else happens, so a callback or a child that comes back to this tween
    // finds it ended and returns at once. The slot is only queued: its contents must last for the
    // callbacks below.
    r.alive = false;
    r.paused = true;
    active_.MarkStale();
    dead_.push_back(WarmOf(r).slot);
    // Children end with their sequence without OnKill, but their OnEnd does run, before the
    // sequence's own OnKill and OnEnd.
    if (r.isSequence)
        for (SequenceEntry& e : ColdOf(r).entries)
            if (Record* c = Slot(e.child)) Kill(*c, false);
    if (fireOnKill) Fire(r, &Extra::onKill);
    FireEnd(r);  // however it ended, also silently
}

void TweenManager::Complete(Record& r) {
    Warm& w = WarmOf(r);
    if (!r.alive || w.completing || r.nested) return;
    if (r.complete) return;  // already at its end (kept by SetAutoKill(false))
    if (r.busy) {
        w.completeRequested = true;  // finished once the timeline move under way returns
        return;
    }
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    w.completing = true;
    // Tells any step of this tween still on the call stack to stop when control returns to it. The
    // new count is then kept to notice a callback that moves the tween again.
    ++w.moves;
    const uint32_t moves = w.moves;
    w.delayElapsed = w.delay;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || w.moves != moves) {
            w.completing = false;
            return;
        }
    }
    // An endless tween has no final loop, so it completes at the end of the loop it is in.
    const int lastLoop = w.loops < 0 ? r.loop : std::max(1, w.loops) - 1;
    if (r.isSequence) {
        // Play the rest of this loop's timeline (its callbacks run), then jump to the final state.
        ApplyAt(r, r.loop, r.duration, true);
        // The loops left over are not played through; one silent move sets the last state. A
        // sequence with two Yoyo loops completed during its first plays to the end and then
        // returns to its start without callbacks.
        if (r.alive && w.moves == moves && lastLoop != r.loop) {
            r.loop = lastLoop;
            ApplyAt(r, lastLoop, r.duration, false);
        }
    } else {
        r.loop = lastLoop;
        ApplyAt(r, lastLoop, r.duration, true);
    }
    w.completing = false;
    if (!r.alive || w.moves != moves) return;
    r.loop = lastLoop;
    Finish(r);
}

void TweenManager::Restart(Record& r, bool includeDelay) {
    Warm& w = WarmOf(r);
    if (!r.alive || r.nested || r.busy) return;
    ++w.moves;
    r.straight = false;  // the delay may run again: the next full step decides
    // A tween that has not started has changed nothing and needs no reset. For the others
    // `started` stays set, so the start values already recorded are used again and OnStart does
    // not fire a second time.
    if (r.started) {
        if (r.isSequence) {
            SeqGoto(r, 0, false);
        } else {
            ApplyValue(r, 0, Eased(r, 0));
        }
    }
    r.loop = 0;
    PosOf(r) = 0;
    r.complete = false;
    // Lets OnComplete run again at the end of the new round.
    w.completeFired = false;
    r.paused = false;
    if (includeDelay) w.delayElapsed = 0;
}

void TweenManager::Rewind(Record& r) {
    if (!r.alive || r.nested || r.busy) return;
    Restart(r, true);
    r.paused = true;
}

void TweenManager::Goto(Record& r, float time, bool andPlay) {
    Warm& w = WarmOf(r);
    if (!r.alive || r.nested || r.busy) return;
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    const float d = r.duration;
    const int count = std::max(1, w.loops);
    if (w.loops >= 0 && (d <= 0 || time >= d * static_cast<float>(count))) {
        // Complete returns early for a tween already at its end, so the flags are cleared first
        // and the completion callbacks run again.
        r.complete = false;
        w.completeFired = false;
        Complete(r);
        return;
    }
    ++w.moves;
    const uint32_t moves = w.moves;
    w.delayElapsed = w.delay;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || w.moves != moves) return;
    }
    if (!(time > 0)) time = 0;
    // With d = 2, a time of 5 and four loops this gives loop 2 at position 1.
    int loop = static_cast<int>(time / d);
    if (w.loops >= 0) loop = std::min(loop, count - 1);
    float pos = std::min(time - static_cast<float>(loop) * d, d);
    r.loop = loop;
    PosOf(r) = pos;
    r.complete = false;
    w.completeFired = false;
    // The jump is silent: callbacks passed on the way do not run, and neither does OnUpdate.
    ApplyAt(r, loop, pos, false);
    if (r.alive && w.moves == moves) r.paused = !andPlay;
}

void TweenManager::From(Record& r, bool relative) {
    Warm& w = WarmOf(r);
    // Works once and only before the start, because the current value is taken as the end value
    // and would already have been moved afterwards.
    if (!r.alive || r.started || w.fromApplied) return;
    if (r.shape != Shape::Lerp && r.shape != Shape::Euler && r.shape != Shape::Slerp) {
        Log::Warning("Tween: From() does not apply to punch, shake, jump or path tweens");
        return;
    }
    Object* target = TargetObject(r);
    if (r.hasTarget && !target) return;
    float cur[4] = {};
    Extra& x = ColdOf(r);
    if (w.acc && w.acc->get) w.acc->get(x, target, cur);
    const int n = w.acc ? w.acc->components : 0;
    if (r.shape == Shape::Slerp) {
        Quaternion from = ToQuaternion(x.inputV);
        if (relative) from = ToQuaternion(cur) * from;
        FromQuaternion(from.Normalized(), r.startV);
        for (int i = 0; i < 4; ++i) x.endV[i] = cur[i];
    } else {
        for (int i = 0; i < n; ++i) {
            r.startV[i] = relative ? cur[i] + x.inputV[i] : x.inputV[i];
            // The end is restated near the new start to keep the turn short: from 350 back to a
            // current angle of 10, the end becomes 370.
            if (r.shape == Shape::Euler && w.rotateMode == RotateMode::Fast)
                x.endV[i] = r.startV[i] + Mathf::DeltaAngle(r.startV[i], cur[i]);
            else
                x.endV[i] = cur[i];
        }
    }
    for (int i = 0; i < 4; ++i) r.changeV[i] = x.endV[i] - r.startV[i];
    w.fromApplied = true;
    // Written at once, not when the tween starts, so the target shows the from value during the
    // delay too.
    if (w.acc && w.acc->set) w.acc->set(x, target, r.startV);
}

// ---------------------------------------------------------------- by target, id, all

template <class Pred>
int TweenManager::KillMatching(Pred pred, bool complete, const char* what) {
    int count = 0;
    if (!complete) {
        active_.Pass([&](Record* p) {
            Record& r = *p;
            if (pred(r)) {
                Kill(r, true);
                ++count;
            }
        });
        return count;
    }
    // A completion callback may itself kill with completion, which calls this again. Past 16
    // levels the tweens are killed without completing, which ends the recursion.
    if (completeDepth_ >= 16) {
        Log::Warning(std::string("Tweens: ") + what + " with completion nested too deep; killed without completing");
        return KillMatching(pred, false, what);
    }
    ++completeDepth_;
    // Completions may start new tweens on the same target: they are completed too, round by round.
    std::vector<std::pair<uint32_t, uint64_t>> batch;
    for (int round = 0;; ++round) {
        batch.clear();
        for (const Record* p : active_) {
            const Record& r = *p;
            // Slot and serial are noted instead of pointers, since the completions below may end
            // any of these tweens. Nested tweens are left to their sequence, and one that is just
            // completing is left to finish by itself.
            if (r.alive && !r.nested && !WarmOf(r).completing && pred(r)) batch.emplace_back(WarmOf(r).slot, WarmOf(r).serial);
        }
        if (batch.empty()) break;
        const bool giveUp = round >= kMaxCompleteRounds;
        if (giveUp)
            Log::Warning(std::string("Tweens: ") + what +
                         " with completion: completions kept starting tweens; the rest were killed");
        for (auto [slot, serial] : batch) {
            Record* r = Find(slot + 1, serial);
            if (!r || !r->alive) continue;
            if (!giveUp) Complete(*r);
            // Completing leaves a tween with SetAutoKill(false) alive, so it is killed here.
            // Without that it would match again in every round.
            if (r->alive && !WarmOf(*r).completing) Kill(*r, true);
            ++count;
        }
        if (giveUp) break;
    }
    --completeDepth_;
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    // Compares ids and not pointers, so completion callbacks may destroy the target while this
    // runs.
    return KillMatching([id](const Record& r) { return r.hasTarget && r.target == id; }, complete, "Kill(target)");
}

int TweenManager::CompleteTarget(const Object* target) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    // Collected once, unlike in KillMatching: tweens that the completions start on the same target
    // keep running. Tweens already at their end are neither completed again nor counted.
    std::vector<std::pair<uint32_t, uint64_t>> batch;
    for (const Record* p : active_) {
        const Record& r = *p;
        if (r.alive && !r.nested && !WarmOf(r).completing && !r.complete && r.hasTarget && r.target == id)
            batch.emplace_back(WarmOf(r).slot, WarmOf(r).serial);
    }
    int count = 0;
    for (auto [slot, serial] : batch)
        if (Record* r = Find(slot + 1, serial); r && r->alive) {
            Complete(*r);
            ++count;
        }
    return count;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return KillMatching([id](const Record& r) { return r.hasId && ColdOf(r).id == id; }, complete, "KillById");
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Record&) { return true; }, complete, "KillAll");
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const ObjectId id = target->Id();
    for (const Record* p : active_) {
        const Record& r = *p;
        // Paused and delayed tweens count. A tween inside a sequence does not, even while it moves
        // the target.
        if (r.alive && !r.nested && !r.complete && r.hasTarget && r.target == id) return true;
    }
    return false;
}

int TweenManager::TotalPlaying() const {
    int n = 0;
    for (const Record* p : active_) {
        const Record& r = *p;
        // A sequence counts as one, whatever it holds, and a tween waiting out its delay counts as
        // playing.
        if (r.alive && !r.nested && !r.paused && !r.complete) ++n;
    }
    return n;
}

int TweenManager::TotalActive() const {
    int n = 0;
    for (const Record* p : active_) {
        const Record& r = *p;
        // Also counts paused tweens and completed ones that SetAutoKill(false) keeps.
        if (r.alive && !r.nested) ++n;
    }
    return n;
}

}  // namespace tween_detail
}  // namespace engine
