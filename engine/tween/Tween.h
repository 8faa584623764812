// Tween handles. A Tween (or Sequence) names one tween of the tween manager by slot and serial
// number; it stays safe to keep and to call after the tween has ended: calls on an ended tween (or
// on an empty handle, or without an engine) do nothing and queries read false or 0. Setters return
// the handle so that options chain:
//
//   tween_ = Tweens::LocalMove(tr, {0, 100, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f)
//                .OnComplete([this] { Next(); });
//
// Options are meant to be set in the call that makes the tween, before it starts (delay, loops,
// relative, From) — the manager first advances a tween in the tween pass after it was made.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/InlineFunction.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

// A tween or sequence callback: a callable of up to 48 bytes (a lambda capturing a few handles and
// values) is kept in place, so setting one allocates nothing.
using TweenCallback = InlineFunction<void(), 48>;

class Object;
class Tween;

enum class LoopType : uint8_t {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // loops alternate forwards and backwards
    Incremental,  // every loop starts where the last ended and adds the change again
};

enum class RotateMode : uint8_t {
    Fast,           // per axis the shortest way to the target angle (never more than 180 degrees)
    FastBeyond360,  // straight to the angles given: 0 -> 720 makes two turns, 0 -> 350 turns 350
    Add,            // the angles given are added to the start angles
};

enum class PathType : uint8_t {
    Linear,      // straight lines between the points
    CatmullRom,  // a smooth curve through the points
};

namespace tween_detail {
class TweenManager;
struct Record;
}  // namespace tween_detail

// Queries and controls shared by tweens and sequences.
class TweenHandle {
public:
    TweenHandle() = default;

    // The tween exists: not killed and not ended (a completed tween with SetAutoKill(false) is
    // still active).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and not complete (a tween waiting out its delay counts as playing).
    bool IsPlaying() const;
    // Reached its end (only readable while active, that is with SetAutoKill(false)).
    bool IsComplete() const;
    // Time played since the end of the delay; with `includeLoops` over all loops, else in the
    // current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length of one loop, or of all loops with `includeLoops` (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    // Nested in a sequence (then driven by it: its own controls are ignored).
    bool IsNested() const;

    // Stops the tween where it stands. With `complete`, it first jumps to its end (as Complete).
    void Kill(bool complete = false);
    // Jumps to the end value and runs the completion exactly once, now.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start value and playing again (with the delay unless `includeDelay` is false).
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind();
    // To `time` (seconds since the end of the delay, over all loops), paused unless `andPlay`.
    // A time at or past the end completes the tween.
    void Goto(float time, bool andPlay = false);

    bool operator==(const TweenHandle& o) const { return slot_ == o.slot_ && serial_ == o.serial_; }

protected:
    friend class tween_detail::TweenManager;
    friend class Sequence;
    TweenHandle(uint32_t slot, uint64_t serial) : slot_(slot), serial_(serial) {}
    tween_detail::Record* Live() const;  // nullptr when gone
    tween_detail::Record* Settable(const char* what) const;

    void DoSetEase(Ease e, float overshoot);
    void DoSetCurve(std::shared_ptr<const AnimationCurve> c);
    void DoSetEaseFunction(std::function<float(float)> f);
    void DoSetDelay(float d);
    void DoSetLoops(int loops, LoopType type);
    void DoSetTimeScale(float s);
    void DoSetUpdate(bool unscaled);
    void DoSetRelative(bool relative);
    void DoFrom(bool relative);
    void DoSetId(std::string id);
    void DoSetTarget(const Object* target);
    void DoSetAutoKill(bool autoKill);
    enum class CallbackSlot { Start, Update, StepComplete, Complete, Kill, End };
    void DoSetCallback(CallbackSlot slot, TweenCallback fn);

    uint32_t slot_ = 0;
    uint64_t serial_ = 0;
};

// The chainable options, returning the handle's own type.
template <class Self>
class TweenOptions : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self SetEase(Ease e, float overshoot = kDefaultOvershoot) { DoSetEase(e, overshoot); return self(); }
    Self SetEase(const AnimationCurve& curve) { DoSetCurve(std::make_shared<AnimationCurve>(curve)); return self(); }
    Self SetEase(std::function<float(float)> f) { DoSetEaseFunction(std::move(f)); return self(); }
    // Seconds to wait before the first loop (in the tween's own time).
    Self SetDelay(float seconds) { DoSetDelay(seconds); return self(); }
    // Number of loops (0 and 1 play once; -1 without end) and how they follow each other.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) { DoSetLoops(loops, type); return self(); }
    // Own speed factor: 2 plays twice as fast; a 1 s tween with 1000 lasts 1 ms of game time.
    Self SetTimeScale(float factor) { DoSetTimeScale(factor); return self(); }
    // With true the tween advances by the unscaled frame delta (ignores the engine's time scale).
    Self SetUpdate(bool unscaledTime) { DoSetUpdate(unscaledTime); return self(); }
    // The end value given is an offset from the start value (read when the tween starts).
    Self SetRelative(bool relative = true) { DoSetRelative(relative); return self(); }
    // Turns the tween around: the target jumps to the value given now and tweens to the value it had
    // (with `relative`, the value given is an offset from the current one).
    Self From(bool relative = false) { DoFrom(relative); return self(); }
    Self SetId(std::string id) { DoSetId(std::move(id)); return self(); }
    // The object this tween counts for in Tweens::Kill(target); for sequences and custom tweens only
    // (a shortcut's target is the object it animates).
    Self SetTarget(const Object* target) { DoSetTarget(target); return self(); }
    // With false a finished tween stays (complete, paused at its end) until killed.
    Self SetAutoKill(bool autoKill) { DoSetAutoKill(autoKill); return self(); }

    // Callbacks; setting one replaces the one set before. Exceptions are caught and logged.
    // OnStart: the first time the tween starts playing, after its delay.
    Self OnStart(TweenCallback fn) { DoSetCallback(CallbackSlot::Start, std::move(fn)); return self(); }
    // OnUpdate: after every change of the values.
    Self OnUpdate(TweenCallback fn) { DoSetCallback(CallbackSlot::Update, std::move(fn)); return self(); }
    // OnStepComplete: at the end of every loop.
    Self OnStepComplete(TweenCallback fn) { DoSetCallback(CallbackSlot::StepComplete, std::move(fn)); return self(); }
    // OnComplete: once, when the tween reaches its end (or is completed).
    Self OnComplete(TweenCallback fn) { DoSetCallback(CallbackSlot::Complete, std::move(fn)); return self(); }
    // OnKill: when the tween ends for any reason (killed, completed), except a destroyed target.
    Self OnKill(TweenCallback fn) { DoSetCallback(CallbackSlot::Kill, std::move(fn)); return self(); }
    // OnEnd: exactly once, last, whichever way the tween ends: completed, killed (also with its
    // sequence), or its target destroyed. For whoever waits on the tween to learn that it is over.
    Self OnEnd(TweenCallback fn) { DoSetCallback(CallbackSlot::End, std::move(fn)); return self(); }

private:
    Self self() const { return Self(slot_, serial_); }
};

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;

private:
    friend class TweenOptions<Tween>;
    friend class tween_detail::TweenManager;
    friend class Sequence;
    Tween(uint32_t slot, uint64_t serial) : TweenOptions<Tween>(slot, serial) {}
};

// A timeline of tweens, intervals and callbacks. Fill it right after making it (before it starts);
// a tween added must be new (not yet started) and not in another sequence. The sequence then drives
// it: the tween's own speed factor, update mode and controls no longer apply. A sequence runs its
// timeline linearly unless given an ease. Incremental loops of a sequence play as Restart loops.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    operator Tween() const { return Tween(slot_, serial_); }  // NOLINT: a sequence is a tween

    // At the end of the timeline.
    Sequence Append(const Tween& t);
    // At the start time of the element added last.
    Sequence Join(const Tween& t);
    // At `time` seconds from the start of the timeline.
    Sequence Insert(float time, const Tween& t);
    Sequence AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(TweenCallback fn);
    Sequence InsertCallback(float time, TweenCallback fn);

private:
    friend class TweenOptions<Sequence>;
    friend class tween_detail::TweenManager;
    Sequence(uint32_t slot, uint64_t serial) : TweenOptions<Sequence>(slot, serial) {}
};

}  // namespace engine
