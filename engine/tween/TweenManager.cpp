#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {
namespace tween_detail {

namespace {
// Unique across the process, so that no handle ever names a later tween or another engine's.
uint64_t NextSerial() {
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
    if (t <= 0 || t >= 1) return 0;
    float s = std::sin(2 * Mathf::PI * std::max(1.0f, vibrato) * t);
    if (s < 0) s *= Clamp01(elasticity);
    return s * (1 - t);
}

// Height factor of `count` jumps at progress t: parabolas of height 1, 0 at every landing.
float JumpArc(float t, float count) {
    if (t <= 0 || t >= 1) return 0;
    float p = t * std::max(1.0f, count);
    float f = p - std::floor(p);
    return 4 * f * (1 - f);
}

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

using detail::Guarded;
}  // namespace

TweenManager* TweenManager::instance_ = nullptr;

bool TweenManager::Gone::operator()(uint32_t slot) const {
    const Record& r = *(*pool)[slot];
    return !r.alive || r.nested;
}

TweenManager::TweenManager() {
    instance_ = this;
    Engine::Get().AddSystem(Phase::Tweens, this);
}

TweenManager::~TweenManager() {
    if (instance_ == this) instance_ = nullptr;
    if (Engine::Exists()) Engine::Get().RemoveSystem(this);
}

TweenManager* TweenManager::Current() { return Engine::Exists() ? instance_ : nullptr; }

TweenManager& TweenManager::Get() {
    if (TweenManager* m = Current()) return *m;
    return Engine::Get().GetService<TweenManager>();
}

// ---------------------------------------------------------------- records

uint32_t TweenManager::Allocate() {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(pool_.size());
        pool_.push_back(std::make_unique<Record>());
    }
    Record& r = *pool_[slot];
    r.serial = NextSerial();
    r.slot = slot;
    r.alive = true;
    r.ease = defaultEase_;
    return slot;
}

std::pair<Tween, Record*> TweenManager::Create(const Object* target, const Accessor& acc, Shape shape, float duration) {
    uint32_t slot = Allocate();
    Record& r = *pool_[slot];
    if (target) {
        r.target = target->Id();
        r.hasTarget = true;
    }
    r.acc = acc;
    r.shape = shape;
    r.duration = (duration > 0 && std::isfinite(duration)) ? duration : 0;
    active_.Add(slot);
    return {Tween(slot + 1, r.serial), &r};
}

Sequence TweenManager::CreateSequence() {
    uint32_t slot = Allocate();
    Record& r = *pool_[slot];
    r.isSequence = true;
    r.ease = Ease::Linear;
    active_.Add(slot);
    return Sequence(slot + 1, r.serial);
}

Record* TweenManager::Find(uint32_t slot, uint64_t serial) {
    Record* r = Slot(slot);
    return r && serial != 0 && r->serial == serial ? r : nullptr;
}

bool TweenManager::TargetAlive(const Record& r) const {
    return !r.hasTarget || ObjectRegistry::Resolve(r.target) != nullptr;
}

Object* TweenManager::TargetObject(const Record& r) const {
    return r.hasTarget ? ObjectRegistry::Resolve(r.target) : nullptr;
}

float TweenManager::Span(const Record& r) const {
    if (r.loops < 0) return std::numeric_limits<float>::infinity();
    return r.delay + r.duration * static_cast<float>(std::max(1, r.loops));
}

void TweenManager::Compact() {
    // Freeing a record destroys its callbacks, which may end further tweens: repeat until settled,
    // always dropping ended tweens from the list before their slots are reused.
    while (active_.stale() || !dead_.empty()) {
        active_.Compact();
        recycling_.swap(dead_);
        for (uint32_t slot : recycling_) {
            Record& r = *pool_[slot];
            auto points = std::move(r.points);
            auto lengths = std::move(r.lengths);
            auto entries = std::move(r.entries);
            points.clear();
            lengths.clear();
            entries.clear();
            r = Record{};
            r.points = std::move(points);
            r.lengths = std::move(lengths);
            r.entries = std::move(entries);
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
    active_.Pass([&](uint32_t slot) {
        Record& r = *pool_[slot];
        if (r.paused || r.complete) return;
        Advance(r, (r.unscaled ? unscaled : scaled) * r.timeScale);
    });
    if (!active_.InPass()) Compact();
}

void TweenManager::Advance(Record& r, float dt) {
    if (!TargetAlive(r)) {
        Kill(r, false);  // the target is gone: end silently
        return;
    }
    if (!(dt >= 0)) dt = 0;
    if (r.delayElapsed < r.delay) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay) return;
        dt = r.delayElapsed - r.delay;
        r.delayElapsed = r.delay;
    }
    const uint32_t moves = r.moves;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || r.moves != moves || r.complete || r.paused) return;
    }
    const float d = r.duration;
    const int lastLoop = r.loops < 0 ? -1 : std::max(1, r.loops) - 1;
    if (d <= 0) {
        // Nothing to play: at the end at once (endless loops count as one).
        int loop = lastLoop < 0 ? r.loop : lastLoop;
        r.loop = loop;
        r.pos = 0;
        ApplyAt(r, loop, 0, true);
        if (r.alive && r.moves == moves) Finish(r);
        return;
    }
    int loop = r.loop;
    float pos = r.pos + dt;
    int steps = 0;
    while (pos >= d && (lastLoop < 0 || loop < lastLoop)) {
        pos -= d;
        ++loop;
        if (++steps >= kMaxLoopsPerStep) {
            pos = std::fmod(pos, d);
            break;
        }
    }
    const bool reachedEnd = lastLoop >= 0 && loop >= lastLoop && pos >= d;
    if (reachedEnd) pos = d;
    Seek(r, loop, pos, true);
    if (!r.alive || r.moves != moves) return;
    if (reachedEnd) Finish(r);
}

void TweenManager::Start(Record& r, bool fire) {
    r.started = true;
    Object* target = TargetObject(r);
    float cur[4] = {};
    if (r.acc.get) r.acc.get(r, target, cur);
    const int n = r.acc.components;
    switch (r.shape) {
        case Shape::Lerp:
        case Shape::Jump:
            if (!r.fromApplied)
                for (int i = 0; i < n; ++i) {
                    r.startV[i] = cur[i];
                    r.endV[i] = r.relative ? cur[i] + r.inputV[i] : r.inputV[i];
                }
            break;
        case Shape::Euler:
            if (!r.fromApplied)
                for (int i = 0; i < n; ++i) {
                    r.startV[i] = cur[i];
                    if (r.relative || r.rotateMode == RotateMode::Add)
                        r.endV[i] = cur[i] + r.inputV[i];
                    else if (r.rotateMode == RotateMode::Fast)
                        r.endV[i] = cur[i] + Mathf::DeltaAngle(cur[i], r.inputV[i]);
                    else
                        r.endV[i] = r.inputV[i];
                }
            break;
        case Shape::Slerp:
            if (!r.fromApplied) {
                for (int i = 0; i < 4; ++i) r.startV[i] = cur[i];
                Quaternion end = ToQuaternion(r.inputV);
                if (r.relative) end = ToQuaternion(cur) * end;
                FromQuaternion(end.Normalized(), r.endV);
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
    for (int i = 0; i < 4; ++i) r.changeV[i] = r.endV[i] - r.startV[i];
    if (fire && !r.startFired) {
        r.startFired = true;
        Fire(r, &Record::onStart);
    }
}

float TweenManager::Eased(const Record& r, float t) const {
    t = Clamp01(t);
    if (!r.customEase) return EvaluateEase(r.ease, t, r.overshoot);
    if (r.easeFn) {
        float v = t;
        Guarded("tween ease", [&] { v = r.easeFn(t); });
        return v;
    }
    if (r.curve) return r.curve->Evaluate(t);
    return EvaluateEase(r.ease, t, r.overshoot);
}

void TweenManager::ApplyAt(Record& r, int loop, float pos, bool fire) {
    const float d = r.duration;
    if (r.isSequence) {
        float tl;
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
    float t = d > 0 ? Clamp01(pos / d) : 1;
    if (r.loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    ApplyValue(r, loop, Eased(r, t));
    if (fire && r.alive) Fire(r, &Record::onUpdate);
}

void TweenManager::ApplyValue(Record& r, int loop, float e) {
    Object* target = TargetObject(r);
    if (r.hasTarget && !target) return;
    float v[4] = {};
    const int n = r.acc.components;
    const float inc = r.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    switch (r.shape) {
        case Shape::Lerp:
        case Shape::Euler:
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + r.changeV[i] * (inc + e);
            break;
        case Shape::Jump: {
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + r.changeV[i] * (inc + e);
            if (n > 1) v[1] += r.param[0] * JumpArc(e, r.param[1]);
            break;
        }
        case Shape::Slerp:
            FromQuaternion(Quaternion::SlerpUnclamped(ToQuaternion(r.startV), ToQuaternion(r.endV), e), v);
            break;
        case Shape::Punch: {
            float k = PunchOffset(e, r.param[0], r.param[1]);
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + r.inputV[i] * k;
            break;
        }
        case Shape::Shake: {
            const size_t segs = r.points.size() > 1 ? r.points.size() - 1 : 0;
            Vector3 off;
            if (segs > 0) {
                float f = Clamp01(e) * static_cast<float>(segs);
                size_t i = std::min(static_cast<size_t>(f), segs - 1);
                off = Vector3::LerpUnclamped(r.points[i], r.points[i + 1], f - static_cast<float>(i));
            }
            const float o[3] = {off.x, off.y, off.z};
            for (int i = 0; i < n; ++i) v[i] = r.startV[i] + (i < 3 ? o[i] : 0.0f);
            break;
        }
        case Shape::Path: {
            Vector3 dir;
            EvaluatePath(r, e, v, r.pathOrient ? &dir : nullptr);
            if (r.pathOrient && target && dir.SqrMagnitude() > 1e-12f) {
                auto* t = static_cast<Transform*>(target);
                Quaternion q = Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * Mathf::Rad2Deg);
                if (r.pathLocal)
                    t->SetLocalRotation(q);
                else
                    t->SetRotation(q);
            }
            break;
        }
    }
    if (r.acc.set) r.acc.set(r, target, v);
}

void TweenManager::Seek(Record& r, int loop, float pos, bool fire) {
    const uint32_t moves = r.moves;
    while (r.loop < loop) {
        ApplyAt(r, r.loop, r.duration, fire);  // the end of the current loop
        if (!r.alive || r.moves != moves) return;
        if (fire) {
            Fire(r, &Record::onStepComplete);
            if (!r.alive || r.moves != moves) return;
        }
        ++r.loop;
        r.pos = 0;
        if (r.isSequence && r.loopType != LoopType::Yoyo) {
            SeqGoto(r, 0, false);  // the next loop runs the timeline from its start again
            if (!r.alive || r.moves != moves) return;
        }
    }
    r.loop = loop;
    r.pos = pos;
    ApplyAt(r, loop, pos, fire);
}

void TweenManager::Finish(Record& r) {
    r.complete = true;
    r.pos = r.duration;
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    const uint32_t moves = r.moves;
    r.completing = true;
    Fire(r, &Record::onStepComplete);
    if (r.alive && r.moves == moves && !r.completeFired) {
        r.completeFired = true;
        Fire(r, &Record::onComplete);
    }
    r.completing = false;
    if (!r.alive || r.moves != moves) return;  // killed or restarted by a callback
    if (r.autoKill) Kill(r, true);
}

// ---------------------------------------------------------------- callbacks

void TweenManager::Fire(Record& r, std::function<void()> Record::*slot) {
    std::function<void()>& stored = r.*slot;
    if (!stored) return;
    // Run a moved-out copy: the callback may replace itself or end the tween.
    std::function<void()> fn = std::move(stored);
    stored = nullptr;
    Guarded("tween callback", fn);
    if (r.alive && !(r.*slot)) r.*slot = std::move(fn);
}

void TweenManager::FireEnd(Record& r) {
    if (r.endFired) return;
    r.endFired = true;
    if (!r.onEnd) return;
    std::function<void()> fn = std::move(r.onEnd);
    r.onEnd = nullptr;
    Guarded("tween callback", fn);
}

// ---------------------------------------------------------------- sequences

void TweenManager::SeqGoto(Record& s, float to, bool fire) {
    if (!(to > 0)) to = 0;
    if (to > s.duration) to = s.duration;
    const float from = s.seqLast;
    const bool fresh = s.seqFresh;
    if (to == from) {
        if (to == 0 && !fire) s.seqFresh = true;
        if (!(fresh && fire)) return;
    }
    const bool forward = to >= from;
    const uint32_t moves = s.moves;
    s.busy = true;
    const size_t n = s.entries.size();
    for (size_t k = 0; k < n; ++k) {
        SequenceEntry& e = s.entries[forward ? k : n - 1 - k];
        if (e.child) {
            ChildGoto(s, e, to, fire, forward);
        } else if (fire) {
            bool hit = forward ? ((fresh ? e.time >= from : e.time > from) && e.time <= to)
                               : (e.time < from && e.time >= to);
            if (hit && e.fn) Guarded("tween callback", e.fn);
        }
        if (!s.alive || s.moves != moves) break;
    }
    s.busy = false;
    if (s.moves != moves) return;
    s.seqLast = to;
    if (to == 0 && !fire)
        s.seqFresh = true;
    else if (to > 0 || fire)
        s.seqFresh = false;
    if (s.completeRequested && s.alive) {
        s.completeRequested = false;
        Complete(s);
    }
}

void TweenManager::ChildGoto(Record& s, SequenceEntry& e, float to, bool fire, bool forward) {
    Record* c = Slot(e.child);
    if (!c || !c->alive || c->targetLost) return;
    float local = to >= e.end ? Span(*c) : to - e.time;
    SetChildLocal(*c, local, fire, forward);
}

void TweenManager::SetChildLocal(Record& c, float local, bool fire, bool forward) {
    if (!TargetAlive(c)) {
        c.targetLost = true;  // skipped from now on; the sequence goes on
        FireEnd(c);
        return;
    }
    if (local < c.delay && !c.started) return;  // not reached yet
    const float d = c.duration;
    const int count = std::max(1, c.loops);
    const float total = d * static_cast<float>(count);
    float inner = local < c.delay ? 0.0f : std::min(local - c.delay, total);
    if (local >= Span(c)) inner = total;
    const uint32_t moves = c.moves;
    if (!c.started) {
        Start(c, fire);
        if (!c.alive || c.moves != moves) return;
    } else if (inner == c.lastLocal) {
        return;  // nothing changed for this child
    }
    c.lastLocal = inner;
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
    if (forward && loop >= c.loop)
        Seek(c, loop, pos, fire);
    else {
        c.loop = loop;
        c.pos = pos;
        ApplyAt(c, loop, pos, fire);
    }
    if (!c.alive || c.moves != moves) return;
    if (atEnd) {
        if (!c.childDone) {
            c.childDone = true;
            if (fire) {
                Fire(c, &Record::onStepComplete);
                if (c.alive && c.moves == moves) Fire(c, &Record::onComplete);
            }
        }
    } else {
        c.childDone = false;
    }
}

bool TweenManager::AddToSequence(Record& seq, Record& child, float time, bool join) {
    if (!seq.alive || !seq.isSequence) return false;
    if (seq.started || seq.nested || seq.delayElapsed > 0) {
        Log::Warning("Sequence: cannot add to a sequence that has started or is nested");
        return false;
    }
    if (&child == &seq || !child.alive || child.nested || child.started || child.delayElapsed > 0) {
        Log::Warning("Sequence: only a new tween that is in no sequence can be added");
        return false;
    }
    if (child.loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
        child.loops = 1;
    }
    child.nested = true;
    child.parent = seq.slot + 1;
    child.paused = false;
    active_.MarkStale();
    if (join) time = seq.lastAddTime;
    if (!(time > 0)) time = 0;
    SequenceEntry e;
    e.time = time;
    e.end = time + Span(child);
    e.child = child.slot + 1;
    auto it = std::upper_bound(seq.entries.begin(), seq.entries.end(), time,
                               [](float t, const SequenceEntry& x) { return t < x.time; });
    seq.entries.insert(it, std::move(e));
    seq.duration = std::max(seq.duration, time + Span(child));
    seq.lastAddTime = time;
    return true;
}

void TweenManager::AddCallback(Record& seq, float time, std::function<void()> fn) {
    if (!seq.alive || !seq.isSequence) return;
    if (seq.started || seq.nested || seq.delayElapsed > 0) {
        Log::Warning("Sequence: cannot add to a sequence that has started or is nested");
        return;
    }
    if (!(time > 0)) time = 0;
    SequenceEntry e;
    e.time = e.end = time;
    e.fn = std::move(fn);
    auto it = std::upper_bound(seq.entries.begin(), seq.entries.end(), time,
                               [](float t, const SequenceEntry& x) { return t < x.time; });
    seq.entries.insert(it, std::move(e));
    seq.duration = std::max(seq.duration, time);
    seq.lastAddTime = time;
}

void TweenManager::AppendInterval(Record& seq, float seconds) {
    if (!seq.alive || !seq.isSequence || seq.started || seq.nested || !(seconds > 0)) return;
    seq.lastAddTime = seq.duration;
    seq.duration += seconds;
}

void TweenManager::PrependInterval(Record& seq, float seconds) {
    if (!seq.alive || !seq.isSequence || seq.started || seq.nested || !(seconds > 0)) return;
    for (SequenceEntry& e : seq.entries) {
        e.time += seconds;
        e.end += seconds;
    }
    seq.duration += seconds;
    seq.lastAddTime += seconds;
}

// ---------------------------------------------------------------- punch, shake, path

void TweenManager::PrepareShake(Record& r) {
    const int count = std::max(1, static_cast<int>(r.param[0]));
    const float randomness = Mathf::Clamp(r.param[1], 0.0f, 180.0f);
    const bool fadeOut = r.param[2] != 0;
    const Vector3 strength{r.inputV[0], r.inputV[1], r.inputV[2]};
    r.points.clear();
    r.points.push_back(Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    float zSign = Random::value() < 0.5f ? -1.0f : 1.0f;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) angle += 180.0f + Random::Range(-randomness, randomness);
        float fade = fadeOut ? static_cast<float>(count - k + 1) / static_cast<float>(count) : 1.0f;
        float a = angle * Mathf::Deg2Rad;
        float z = Random::Range(1.0f - randomness / 180.0f, 1.0f) * ((k & 1) ? zSign : -zSign);
        r.points.push_back(Vector3{strength.x * std::cos(a), strength.y * std::sin(a), strength.z * z} * fade);
    }
    r.points.push_back(Vector3{});
}

void TweenManager::PreparePath(Record& r) {
    // r.points holds the waypoints; the path starts where the target stands.
    const Vector3 start{r.startV[0], r.startV[1], r.startV[2]};
    r.points.insert(r.points.begin(), start);
    if (r.pathClosed && r.points.size() > 1) r.points.push_back(start);
    const int res = r.pathType == PathType::Linear ? 1 : std::max(1, r.pathResolution);
    r.lengths.clear();
    r.lengths.push_back(0);
    const size_t segs = r.points.size() - 1;
    auto ctrl = [&](long i) -> Vector3 {
        long n = static_cast<long>(r.points.size());
        if (r.pathClosed && n > 2) {
            long m = n - 1;  // distinct points; the last repeats the first
            return r.points[static_cast<size_t>(((i % m) + m) % m)];
        }
        return r.points[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
    };
    Vector3 prev = start;
    float total = 0;
    for (size_t s = 0; s < segs; ++s) {
        for (int k = 1; k <= res; ++k) {
            float u = static_cast<float>(k) / static_cast<float>(res);
            long i = static_cast<long>(s);
            Vector3 p = r.pathType == PathType::Linear
                            ? Vector3::LerpUnclamped(r.points[s], r.points[s + 1], u)
                            : CatmullRom(ctrl(i - 1), ctrl(i), ctrl(i + 1), ctrl(i + 2), u);
            total += Vector3::Distance(prev, p);
            r.lengths.push_back(total);
            prev = p;
        }
    }
}

void TweenManager::EvaluatePath(const Record& r, float t, float* out, Vector3* direction) const {
    const size_t n = r.points.size();
    if (n == 0) return;
    auto ctrl = [&](long i) -> Vector3 {
        long count = static_cast<long>(n);
        if (r.pathClosed && count > 2) {
            long m = count - 1;
            return r.points[static_cast<size_t>(((i % m) + m) % m)];
        }
        return r.points[static_cast<size_t>(std::clamp(i, 0L, count - 1))];
    };
    const int res = r.pathType == PathType::Linear ? 1 : std::max(1, r.pathResolution);
    auto at = [&](size_t seg, float u) -> Vector3 {
        long i = static_cast<long>(seg);
        if (r.pathType == PathType::Linear) return Vector3::LerpUnclamped(r.points[seg], r.points[seg + 1], u);
        return CatmullRom(ctrl(i - 1), ctrl(i), ctrl(i + 1), ctrl(i + 2), u);
    };
    Vector3 p = r.points[0];
    const float total = r.lengths.empty() ? 0.0f : r.lengths.back();
    if (n > 1 && total > 0) {
        const float want = Clamp01(t) * total;
        // The sample interval [j, j + 1] holding the distance `want`.
        auto it = std::upper_bound(r.lengths.begin(), r.lengths.end(), want);
        size_t j = it == r.lengths.begin() ? 0 : static_cast<size_t>(it - r.lengths.begin()) - 1;
        const size_t samples = r.lengths.size() - 1;
        if (j >= samples) j = samples - 1;
        float span = r.lengths[j + 1] - r.lengths[j];
        float f = span > 0 ? (want - r.lengths[j]) / span : 0.0f;
        size_t seg = j / static_cast<size_t>(res);
        float u0 = static_cast<float>(j % static_cast<size_t>(res)) / static_cast<float>(res);
        float u1 = u0 + 1.0f / static_cast<float>(res);
        if (r.pathType == PathType::Linear) {
            p = Vector3::LerpUnclamped(r.points[seg], r.points[seg + 1], f);
            if (direction) *direction = r.points[seg + 1] - r.points[seg];
        } else {
            p = at(seg, u0 + (u1 - u0) * f);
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
    r.alive = false;
    r.paused = true;
    active_.MarkStale();
    dead_.push_back(r.slot);
    if (r.isSequence)
        for (SequenceEntry& e : r.entries)
            if (Record* c = Slot(e.child)) Kill(*c, false);
    if (fireOnKill) Fire(r, &Record::onKill);
    FireEnd(r);  // however it ended, also silently
}

void TweenManager::Complete(Record& r) {
    if (!r.alive || r.completing || r.nested) return;
    if (r.complete) return;  // already at its end (kept by SetAutoKill(false))
    if (r.busy) {
        r.completeRequested = true;  // finished once the timeline move under way returns
        return;
    }
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    r.completing = true;
    ++r.moves;
    const uint32_t moves = r.moves;
    r.delayElapsed = r.delay;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || r.moves != moves) {
            r.completing = false;
            return;
        }
    }
    const int lastLoop = r.loops < 0 ? r.loop : std::max(1, r.loops) - 1;
    if (r.isSequence) {
        // Play the rest of this loop's timeline (its callbacks run), then jump to the final state.
        ApplyAt(r, r.loop, r.duration, true);
        if (r.alive && r.moves == moves && lastLoop != r.loop) {
            r.loop = lastLoop;
            ApplyAt(r, lastLoop, r.duration, false);
        }
    } else {
        r.loop = lastLoop;
        ApplyAt(r, lastLoop, r.duration, true);
    }
    r.completing = false;
    if (!r.alive || r.moves != moves) return;
    r.loop = lastLoop;
    Finish(r);
}

void TweenManager::Restart(Record& r, bool includeDelay) {
    if (!r.alive || r.nested || r.busy) return;
    ++r.moves;
    if (r.started) {
        if (r.isSequence) {
            SeqGoto(r, 0, false);
        } else {
            ApplyValue(r, 0, Eased(r, 0));
        }
    }
    r.loop = 0;
    r.pos = 0;
    r.complete = false;
    r.completeFired = false;
    r.paused = false;
    if (includeDelay) r.delayElapsed = 0;
}

void TweenManager::Rewind(Record& r) {
    if (!r.alive || r.nested || r.busy) return;
    Restart(r, true);
    r.paused = true;
}

void TweenManager::Goto(Record& r, float time, bool andPlay) {
    if (!r.alive || r.nested || r.busy) return;
    if (!TargetAlive(r)) {
        Kill(r, false);
        return;
    }
    const float d = r.duration;
    const int count = std::max(1, r.loops);
    if (r.loops >= 0 && (d <= 0 || time >= d * static_cast<float>(count))) {
        r.complete = false;
        r.completeFired = false;
        Complete(r);
        return;
    }
    ++r.moves;
    const uint32_t moves = r.moves;
    r.delayElapsed = r.delay;
    if (!r.started) {
        Start(r, true);
        if (!r.alive || r.moves != moves) return;
    }
    if (!(time > 0)) time = 0;
    int loop = static_cast<int>(time / d);
    if (r.loops >= 0) loop = std::min(loop, count - 1);
    float pos = std::min(time - static_cast<float>(loop) * d, d);
    r.loop = loop;
    r.pos = pos;
    r.complete = false;
    r.completeFired = false;
    ApplyAt(r, loop, pos, false);
    if (r.alive && r.moves == moves) r.paused = !andPlay;
}

void TweenManager::From(Record& r, bool relative) {
    if (!r.alive || r.started || r.fromApplied) return;
    if (r.shape != Shape::Lerp && r.shape != Shape::Euler && r.shape != Shape::Slerp) {
        Log::Warning("Tween: From() does not apply to punch, shake, jump or path tweens");
        return;
    }
    Object* target = TargetObject(r);
    if (r.hasTarget && !target) return;
    float cur[4] = {};
    if (r.acc.get) r.acc.get(r, target, cur);
    const int n = r.acc.components;
    if (r.shape == Shape::Slerp) {
        Quaternion from = ToQuaternion(r.inputV);
        if (relative) from = ToQuaternion(cur) * from;
        FromQuaternion(from.Normalized(), r.startV);
        for (int i = 0; i < 4; ++i) r.endV[i] = cur[i];
    } else {
        for (int i = 0; i < n; ++i) {
            r.startV[i] = relative ? cur[i] + r.inputV[i] : r.inputV[i];
            if (r.shape == Shape::Euler && r.rotateMode == RotateMode::Fast)
                r.endV[i] = r.startV[i] + Mathf::DeltaAngle(r.startV[i], cur[i]);
            else
                r.endV[i] = cur[i];
        }
    }
    for (int i = 0; i < 4; ++i) r.changeV[i] = r.endV[i] - r.startV[i];
    r.fromApplied = true;
    if (r.acc.set) r.acc.set(r, target, r.startV);
}

// ---------------------------------------------------------------- by target, id, all

template <class Pred>
int TweenManager::KillMatching(Pred pred, bool complete, const char* what) {
    int count = 0;
    if (!complete) {
        active_.Pass([&](uint32_t slot) {
            Record& r = *pool_[slot];
            if (pred(r)) {
                Kill(r, true);
                ++count;
            }
        });
        return count;
    }
    if (completeDepth_ >= 16) {
        Log::Warning(std::string("Tweens: ") + what + " with completion nested too deep; killed without completing");
        return KillMatching(pred, false, what);
    }
    ++completeDepth_;
    // Completions may start new tweens on the same target: they are completed too, round by round.
    std::vector<std::pair<uint32_t, uint64_t>> batch;
    for (int round = 0;; ++round) {
        batch.clear();
        for (uint32_t s : active_) {
            const Record& r = *pool_[s];
            if (r.alive && !r.nested && !r.completing && pred(r)) batch.emplace_back(s, r.serial);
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
            if (r->alive && !r->completing) Kill(*r, true);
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
    return KillMatching([id](const Record& r) { return r.hasTarget && r.target == id; }, complete, "Kill(target)");
}

int TweenManager::CompleteTarget(const Object* target) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    std::vector<std::pair<uint32_t, uint64_t>> batch;
    for (uint32_t s : active_) {
        const Record& r = *pool_[s];
        if (r.alive && !r.nested && !r.completing && !r.complete && r.hasTarget && r.target == id)
            batch.emplace_back(s, r.serial);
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
    return KillMatching([id](const Record& r) { return !r.id.empty() && r.id == id; }, complete, "KillById");
}

int TweenManager::KillAll(bool complete) {
    return KillMatching([](const Record&) { return true; }, complete, "KillAll");
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const ObjectId id = target->Id();
    for (uint32_t s : active_) {
        const Record& r = *pool_[s];
        if (r.alive && !r.nested && !r.complete && r.hasTarget && r.target == id) return true;
    }
    return false;
}

int TweenManager::TotalPlaying() const {
    int n = 0;
    for (uint32_t s : active_) {
        const Record& r = *pool_[s];
        if (r.alive && !r.nested && !r.paused && !r.complete) ++n;
    }
    return n;
}

int TweenManager::TotalActive() const {
    int n = 0;
    for (uint32_t s : active_) {
        const Record& r = *pool_[s];
        if (r.alive && !r.nested) ++n;
    }
    return n;
}

}  // namespace tween_detail
}  // namespace engine
