// The tween manager: engine-wide storage of every tween and the per-frame pass (Phase::Tweens).
// Game code uses the Tweens front and the Tween handles; this header is the machinery behind them.
//
// Storage is a pool of records reused by slot; a handle holds the slot and a serial number that is
// unique in the process, so a handle never reaches a later tween (nor one of another engine).
// Built-in shortcuts read and write their target through plain function pointers; only custom
// tweens (Tweens::To) call std::function getters and setters.
#pragma once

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

// Reads or writes the tweened value of a target (up to four floats).
struct Accessor {
    void (*get)(Record& r, Object* target, float* out) = nullptr;
    void (*set)(Record& r, Object* target, const float* in) = nullptr;
    uint8_t components = 1;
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
    std::function<void()> fn;   // the callback
};

// One tween or sequence. Fields read every frame come first, so that a pass touches few cache lines.
struct Record {
    // ---- hot: read by every pass ----
    bool alive = false;       // made and not yet ended
    bool nested = false;      // driven by the sequence in `parent`
    bool paused = false;
    bool complete = false;
    bool isSequence = false;
    bool started = false;     // start values taken
    bool unscaled = false;
    bool hasTarget = false;
    bool customEase = false;  // curve or function instead of `ease`
    bool busy = false;        // a sequence in the middle of moving its timeline
    bool targetLost = false;  // nested: target destroyed, no longer applied
    bool childDone = false;   // nested: at its end in the sequence
    Shape shape = Shape::Lerp;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    RotateMode rotateMode = RotateMode::Fast;
    uint32_t slot = 0;   // own index in the pool
    uint32_t moves = 0;  // bumped by jumps (restart, rewind, goto, complete) to stop stale steps
    ObjectId target;
    Accessor acc;
    float delay = 0;
    float delayElapsed = 0;
    float duration = 0;
    float timeScale = 1;
    float pos = 0;   // time in the current loop
    int loop = 0;    // loops completed
    int loops = 1;   // < 0: without end
    float overshoot = kDefaultOvershoot;
    float startV[4] = {};
    float changeV[4] = {};
    float endV[4] = {};
    float inputV[4] = {};  // the end (or punch, strength) as given
    float param[4] = {};   // punch: vibrato, elasticity; shake: vibrato, randomness, fade; jump: power, count
    std::function<void()> onUpdate;
    uint64_t serial = 0;
    // sequences
    std::vector<SequenceEntry> entries;
    float seqLast = 0;     // timeline position last applied
    float lastLocal = 0;   // nested: child time (after its delay) last applied
    bool seqFresh = true;  // at the very start: callbacks at time 0 still due
    bool completeRequested = false;

    // ---- cold ----
    bool startFired = false;
    bool completeFired = false;
    bool completing = false;  // inside Complete (callbacks of the completion running)
    bool endFired = false;    // OnEnd has run (or was due with none set)
    bool autoKill = true;
    bool relative = false;
    bool fromApplied = false;
    bool pathClosed = false;
    bool pathOrient = false;
    bool pathLocal = false;
    PathType pathType = PathType::Linear;
    int pathResolution = 10;
    uint32_t parent = 0;  // slot + 1
    float lastAddTime = 0;
    std::vector<Vector3> points;  // shake offsets; path points (the start first)
    std::vector<float> lengths;   // path: cumulative length at each sample
    std::shared_ptr<const AnimationCurve> curve;
    std::function<float(float)> easeFn;
    std::function<void()> onStart, onStepComplete, onComplete, onKill, onEnd;
    std::function<void(float*)> customGet;
    std::function<void(const float*)> customSet;
    std::string id;
};

class TweenManager : public Service, public System {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current engine (made on first use), or nullptr without an engine.
    // The manager of the current engine, or nullptr when none has been made (or no engine exists).
    static TweenManager* Current();
    // The manager of the current engine, made on first use.
    static TweenManager& Get();

    void Tick(Phase phase) override;

    // ---- making tweens (used by the Tweens front) ----
    // A new tween on `target` (nullptr: none) with the default ease; the record is for setting up.
    std::pair<Tween, Record*> Create(const Object* target, const Accessor& acc, Shape shape, float duration);
    Sequence CreateSequence();

    // ---- records behind handles ----
    Record* Find(uint32_t slot, uint64_t serial);
    Record* Slot(uint32_t slotPlusOne) { return slotPlusOne && slotPlusOne <= pool_.size() ? pool_[slotPlusOne - 1].get() : nullptr; }

    // ---- controls ----
    void Kill(Record& r, bool fireOnKill = true);
    void Complete(Record& r);
    void Restart(Record& r, bool includeDelay);
    void Rewind(Record& r);
    void Goto(Record& r, float time, bool andPlay);
    void From(Record& r, bool relative);
    bool AddToSequence(Record& seq, Record& child, float time, bool join);
    void AddCallback(Record& seq, float time, std::function<void()> fn);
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
    uint32_t Allocate();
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
    void Fire(Record& r, std::function<void()> Record::*slot);
    void FireEnd(Record& r);  // OnEnd, once
    void PrepareShake(Record& r);
    void PreparePath(Record& r);
    void EvaluatePath(const Record& r, float t, float* out, Vector3* direction) const;
    void Compact();
    template <class Pred>
    int KillMatching(Pred pred, bool complete, const char* what);
    static TweenManager* instance_;

    // A slot of active_ whose tween ended or went into a sequence.
    struct Gone {
        const std::vector<std::unique_ptr<Record>>* pool = nullptr;
        bool operator()(uint32_t slot) const;
    };

    std::vector<std::unique_ptr<Record>> pool_;
    std::vector<uint32_t> free_;             // slots (0-based) to reuse
    PassList<uint32_t, Gone> active_{Gone{&pool_}};  // top-level tweens in creation order (slots, 0-based)
    std::vector<uint32_t> dead_;             // killed, recycled after the pass
    std::vector<uint32_t> recycling_;
    int completeDepth_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

}  // namespace tween_detail
}  // namespace engine
