// The tween manager: engine-wide storage of every tween and the per-frame pass (Phase::Tweens).
// Game code uses the Tweens front and the Tween handles; this header is the machinery behind them.
//
// Storage: records are reused by slot; a handle holds the slot and a serial number that is unique in
// the process, so a handle never reaches a later tween (nor one of another engine). Each slot has a
// hot `Record` (one 64-byte cache line: all that a common step reads), its time in the current loop
// (an array of its own, the one value a common step writes), a `Warm` part (what every tween has
// besides) and a cold `Extra` (callbacks, sequences, curves, custom getters, paths) that only the
// tweens using those parts touch. They sit in blocks of contiguous arrays that never move, so a
// record stays put while callbacks make new tweens.
//
// The pass steps the common case (a started move, scale, rotation or fade with a built-in ease and no
// update callback, within its current loop) on a straight path: one target lookup, the ease inline,
// the value written straight into the target. Everything else (delays, starts, loop ends, callbacks,
// sequences, punches, paths...) takes the full step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace tween_detail {

struct Record;
struct Extra;

// What a built-in accessor writes, so the straight step can write it without a call.
enum class TargetOp : uint8_t {
    Generic,        // through the accessor's setter
    LocalPosition,  // a plain Transform's local position (resolved at creation: see Create)
    Position,       // a plain Transform's world position
    LocalScale,     // any Transform's local scale
    LocalEuler,     // any Transform's local Euler angles
    Anchored,       // a RectTransform's anchored position
    GroupAlpha,     // a CanvasGroup's alpha
    GraphicAlpha,   // a Graphic's colour alpha
    Custom,         // std::function getter and setter (Tweens::To): never on the straight path
};

// Reads or writes the tweened value of a target (up to four floats). Accessors are constants with
// static storage: records point at them.
struct Accessor {
    void (*get)(Extra& x, Object* target, float* out) = nullptr;
    void (*set)(Extra& x, Object* target, const float* in) = nullptr;
    uint8_t components = 1;
    TargetOp op = TargetOp::Generic;
};

enum class Shape : uint8_t {
    Lerp,   // start + change * eased progress, per component
    Slerp,  // quaternion, the short way
    Euler,  // Euler angles with a rotate mode (lerp once the end is resolved)
    Punch,  // start + punch * decaying oscillation
    Shake,  // start + random offsets, back to start
    Jump,   // lerp + arcs on y
    Path,   // along waypoints at uniform speed
};

struct SequenceEntry {
    float time = 0;             // start on the timeline
    float end = 0;              // time + the child's span (same float sum as the sequence length)
    uint32_t child = 0;         // slot + 1 of a nested tween, 0 for a callback
    TweenCallback fn;   // the callback
};

// The hot part of one tween or sequence: one cache line with everything the straight step reads
// (flags, ease, target, timing, start and change values). What every tween has besides is in its
// Warm part, what only some have in its Extra; both are found from the record's address (WarmOf,
// ColdOf), so the record spends no byte on them.
struct alignas(64) Record {
    bool alive : 1 = false;       // made and not yet ended
    bool nested : 1 = false;      // driven by the sequence in `parent`
    bool paused : 1 = false;
    bool complete : 1 = false;
    bool started : 1 = false;     // start values taken
    bool unscaled : 1 = false;
    bool straight : 1 = false;    // may take the straight step (set after a full step; see Tick)
    bool isSequence : 1 = false;
    bool hasTarget : 1 = false;
    bool customEase : 1 = false;  // curve or function instead of `ease`
    bool busy : 1 = false;        // a sequence in the middle of moving its timeline
    bool targetLost : 1 = false;  // nested: target destroyed, no longer applied
    bool childDone : 1 = false;   // nested: at its end in the sequence
    bool hasId : 1 = false;       // Extra::id is set
    Shape shape = Shape::Lerp;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TargetOp op = TargetOp::Generic;
    ObjectId target;
    float timeScale = 1;
    float duration = 0;
    int loop = 0;   // loops completed
    float startV[4] = {};
    float changeV[4] = {};
};
static_assert(sizeof(Record) == 64, "one cache line a tween");  // with room to spare

// What every tween has besides, read by the full step, the controls and the handles.
struct Warm {
    const Accessor* acc = nullptr;  // nullptr for sequences
    uint64_t serial = 0;
    float overshoot = kDefaultOvershoot;
    float delay = 0;
    float delayElapsed = 0;
    uint32_t slot = 0;    // own index in the pool
    uint32_t moves = 0;   // bumped by jumps (restart, rewind, goto, complete) to stop stale steps
    uint32_t parent = 0;  // slot + 1 of the sequence holding it
    int loops = 1;        // < 0: without end
    float seqLast = 0;      // sequences: timeline position last applied
    float lastLocal = 0;    // nested: child time (after its delay) last applied
    float lastAddTime = 0;  // sequences: start of the element added last
    RotateMode rotateMode = RotateMode::Fast;
    bool seqFresh : 1 = true;  // at the very start: callbacks at time 0 still due
    bool completeRequested : 1 = false;
    bool startFired : 1 = false;
    bool completeFired : 1 = false;
    bool completing : 1 = false;  // inside Complete (callbacks of the completion running)
    bool endFired : 1 = false;    // OnEnd has run (or was due with none set)
    bool autoKill : 1 = true;
    bool relative : 1 = false;
    bool fromApplied : 1 = false;
};

// The cold part: what only some tweens use.
struct Extra {
    float endV[4] = {};
    float inputV[4] = {};  // the end (or punch, strength) as given
    float param[4] = {};   // punch: vibrato, elasticity; shake: vibrato, randomness, fade; jump: power, count
    PathType pathType = PathType::Linear;
    bool pathClosed = false;
    bool pathOrient = false;
    bool pathLocal = false;
    int pathResolution = 10;
    std::vector<SequenceEntry> entries;  // sequences
    std::vector<Vector3> points;         // shake offsets; path points (the start first)
    std::vector<float> lengths;          // path: cumulative length at each sample
    std::shared_ptr<const AnimationCurve> curve;
    std::function<float(float)> easeFn;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill, onEnd;
    std::function<void(float*)> customGet;
    std::function<void(const float*)> customSet;
    std::string id;
};

// Slots are made a block at a time and blocks never move, so records stay put while callbacks make
// new tweens. A block is aligned to the size of its record array: the block, and with it a record's
// Warm and Extra parts, follow from the record's address.
inline constexpr uint32_t kBlockShift = 8;
inline constexpr uint32_t kBlockSize = 1u << kBlockShift;
struct alignas(kBlockSize * sizeof(Record)) Block {
    Record hot[kBlockSize];
    // Each record's time in its current loop: the one value a step changes, kept apart so that the
    // records' lines stay clean (nothing to write back) while tweens run.
    float pos[kBlockSize];
    Warm warm[kBlockSize];
    Extra cold[kBlockSize];
};

inline Block& BlockOf(const Record& r) {
    return *reinterpret_cast<Block*>(reinterpret_cast<uintptr_t>(&r) & ~uintptr_t{alignof(Block) - 1});
}
inline size_t IndexInBlock(const Record& r) {
    return (reinterpret_cast<uintptr_t>(&r) / sizeof(Record)) & (kBlockSize - 1);
}
inline float& PosOf(const Record& r) { return BlockOf(r).pos[IndexInBlock(r)]; }
inline Warm& WarmOf(const Record& r) { return BlockOf(r).warm[IndexInBlock(r)]; }
inline Extra& ColdOf(const Record& r) { return BlockOf(r).cold[IndexInBlock(r)]; }

class TweenManager : public Service, public System {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current engine, or nullptr when none has been made (or no engine exists).
    static TweenManager* Current();
    // The manager of the current engine, made on first use.
    static TweenManager& Get();

    void Tick(Phase phase) override;

    // ---- making tweens (used by the Tweens front) ----
    // A new tween on `target` (nullptr: none) with the default ease; the record is for setting up.
    // `acc` must have static storage (the record keeps a pointer to it).
    std::pair<Tween, Record*> Create(const Object* target, const Accessor& acc, Shape shape, float duration);
    Sequence CreateSequence();

    // ---- records behind handles ----
    Record* Find(uint32_t slot, uint64_t serial);
    Record* Slot(uint32_t slotPlusOne) { return slotPlusOne && slotPlusOne <= count_ ? &At(slotPlusOne - 1) : nullptr; }

    // ---- controls ----
    void Kill(Record& r, bool fireOnKill = true);
    void Complete(Record& r);
    void Restart(Record& r, bool includeDelay);
    void Rewind(Record& r);
    void Goto(Record& r, float time, bool andPlay);
    void From(Record& r, bool relative);
    bool AddToSequence(Record& seq, Record& child, float time, bool join);
    void AddCallback(Record& seq, float time, TweenCallback fn);
    void PrependInterval(Record& seq, float seconds);
    void AppendInterval(Record& seq, float seconds);
    float Span(const Record& r) const;  // delay + every loop

    // ---- by target and id ----
    int KillTarget(const Object* target, bool complete);
    int CompleteTarget(const Object* target);
    int KillById(std::string_view id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int TotalPlaying() const;
    int TotalActive() const;

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease e) { defaultEase_ = e; }

    // Rounds of Kill(target, true) before the rest is killed without completing.
    static constexpr int kMaxCompleteRounds = 100;
    // Loop ends handled per tween per frame; the rest of a longer step is dropped.
    static constexpr int kMaxLoopsPerStep = 1000;

private:
    Record& At(uint32_t slot) { return blocks_[slot >> kBlockShift]->hot[slot & (kBlockSize - 1)]; }

    uint32_t Allocate();
    Object* StepStraight(Record& r, float dt);
    bool StraightEligible(const Record& r);
    void Advance(Record& r, float dt);
    void Start(Record& r, bool fire);
    bool TargetAlive(const Record& r) const;
    Object* TargetObject(const Record& r) const;
    // Applies the state (loop, pos); sequences move their timeline.
    void ApplyAt(Record& r, int loop, float pos, bool fire);
    void ApplyValue(Record& r, int loop, float progress);
    void Seek(Record& r, int loop, float pos, bool fire);
    void Finish(Record& r);  // reached the end: end callbacks, then killed unless kept
    void SeqGoto(Record& s, float to, bool fire);
    void ChildGoto(Record& s, SequenceEntry& e, float to, bool fire, bool forward);
    void SetChildLocal(Record& c, float local, bool fire, bool forward);
    float Eased(const Record& r, float t) const;
    void Fire(Record& r, TweenCallback Extra::*slot);
    void FireEnd(Record& r);  // OnEnd, once
    void PrepareShake(Record& r);
    void PreparePath(Record& r);
    void EvaluatePath(const Record& r, float t, float* out, Vector3* direction) const;
    void Compact();
    template <class Pred>
    int KillMatching(Pred pred, bool complete, const char* what);
    static TweenManager* instance_;

    // A tween of active_ that ended or went into a sequence.
    struct Gone {
        bool operator()(const Record* r) const { return !r->alive || r->nested; }
    };

    std::vector<std::unique_ptr<Block>> blocks_;
    uint32_t count_ = 0;                     // slots made
    std::vector<uint32_t> free_;             // slots (0-based) to reuse
    PassList<Record*, Gone> active_;         // top-level tweens in creation order
    std::vector<uint32_t> dead_;             // killed, recycled after the pass
    std::vector<uint32_t> recycling_;
    int completeDepth_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace tween_detail
}  // namespace engine
