/*
 * A handle holds a slot and a serial, not a pointer, and looks its record up in the current
 * manager on each call, so once the tween is gone queries give zero or false and controls do
 * nothing. Options write to the record, while completing, killing, rewinding and sequence building
 * go through TweenManager. A tween inside a sequence is driven by that sequence: control calls on
 * it, and options that must be set before the start, are refused with a warning.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/tween/TweenManager.h"

namespace engine {

using tween_detail::ColdOf;
using tween_detail::Extra;
using tween_detail::PosOf;
using tween_detail::Record;
using tween_detail::TweenManager;
using tween_detail::WarmOf;

namespace {
// Climbs the parent slots to the outermost sequence. A tween that is not nested is its own top,
// and a parent slot without a record gives null.
Record* TopOf(TweenManager& m, Record* r) {
    while (r && r->nested) r = m.Slot(WarmOf(*r).parent);
    return r;
}
}  // namespace

// No manager, an empty handle and a record that is no longer alive all come out as null. A
// non-null result also proves there is a current manager, which is why callers use
// TweenManager::Current() without a test of their own.
Record* TweenHandle::Live() const {
    TweenManager* m = TweenManager::Current();
    if (!m || !slot_) return nullptr;
    Record* r = m->Find(slot_, serial_);
    return r && r->alive ? r : nullptr;
}

// The record when an option may still be set: alive and not yet started.
Record* TweenHandle::Settable(const char* what) const {
    Record* r = Live();
    if (!r) return nullptr;
    // Time already spent in the delay counts as a start: with 0.2 s of a 1 s delay gone, SetDelay
    // is refused. A dead handle has returned above without a warning.
    if (r->started || WarmOf(*r).delayElapsed > 0 || r->nested) {
        Log::Warning(std::string("Tween: ") + what + " ignored, the tween has started or is in a sequence");
        return nullptr;
    }
    return r;
}

// ---------------------------------------------------------------- queries

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
    Record* r = Live();
    if (!r || r->paused || r->complete) return false;
    // The tween's own flags are not enough, since a child that is not paused still stands still
    // when its outermost sequence is paused or complete.
    Record* top = TopOf(*TweenManager::Current(), r);
    return top && top->alive && !top->paused && !top->complete;
}

bool TweenHandle::IsComplete() const {
    Record* r = Live();
    // A child inside a sequence may be finished by childDone without having complete set, so both
    // are checked.
    return r && (r->complete || (r->nested && r->childDone));
}

float TweenHandle::Elapsed(bool includeLoops) const {
    Record* r = Live();
    if (!r) return 0;
    if (!includeLoops) return PosOf(*r);
    // In loop index 2 of a 1.5 s tween, at position 0.5, this gives 3.5.
    return static_cast<float>(r->loop) * r->duration + PosOf(*r);
}

float TweenHandle::Duration(bool includeLoops) const {
    Record* r = Live();
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    // Endless loops must be caught before the clamp below, which would count -1 as a single loop.
    // Three loops of 2 s give 6.
    if (WarmOf(*r).loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(WarmOf(*r).loops < 1 ? 1 : WarmOf(*r).loops);
}

float TweenHandle::Delay() const {
    Record* r = Live();
    return r ? WarmOf(*r).delay : 0;
}

int TweenHandle::Loops() const {
    Record* r = Live();
    return r ? WarmOf(*r).loops : 0;
}

int TweenHandle::CompletedLoops() const {
    Record* r = Live();
    if (!r) return 0;
    // A completed tween reports its full loop count instead of the loop index; an endless one that
    // was completed reports 1.
    return r->complete ? (WarmOf(*r).loops < 1 ? 1 : WarmOf(*r).loops) : r->loop;
}

bool TweenHandle::IsNested() const {
    Record* r = Live();
    return r && r->nested;
}

// ---------------------------------------------------------------- controls

namespace {
// The record for a control call: nested tweens are driven by their sequence.
Record* Controllable(const TweenHandle& h, Record* r, const char* what) {
    // A null record passes through without a warning, so control calls on a finished tween stay
    // silent.
    if (r && r->nested) {
        Log::Warning(std::string("Tween: ") + what + " ignored on a tween inside a sequence");
        return nullptr;
    }
    return r;
}
}  // namespace

void TweenHandle::Kill(bool complete) {
    Record* r = Controllable(*this, Live(), "Kill");
    if (!r) return;
    TweenManager& m = *TweenManager::Current();
    if (complete) {
        // Reached when a callback of the completion kills the same tween; completing it again here
        // would re-enter that work.
        if (WarmOf(*r).completing) {  // its completion is under way: it ends when that returns
            WarmOf(*r).autoKill = true;
            return;
        }
        m.Complete(*r);
    }
    // Completing may already have ended the tween, so alive is read again to keep it from being
    // killed twice.
    if (r->alive) m.Kill(*r, true);
}

void TweenHandle::Complete() {
    if (Record* r = Controllable(*this, Live(), "Complete")) TweenManager::Current()->Complete(*r);
}

void TweenHandle::Pause() {
    if (Record* r = Controllable(*this, Live(), "Pause")) r->paused = true;
}

void TweenHandle::Play() {
    if (Record* r = Controllable(*this, Live(), "Play")) r->paused = false;
}

void TweenHandle::TogglePause() {
    if (Record* r = Controllable(*this, Live(), "TogglePause")) r->paused = !r->paused;
}

void TweenHandle::Restart(bool includeDelay) {
    if (Record* r = Controllable(*this, Live(), "Restart")) TweenManager::Current()->Restart(*r, includeDelay);
}

void TweenHandle::Rewind() {
    if (Record* r = Controllable(*this, Live(), "Rewind")) TweenManager::Current()->Rewind(*r);
}

void TweenHandle::Goto(float time, bool andPlay) {
    if (Record* r = Controllable(*this, Live(), "Goto")) TweenManager::Current()->Goto(*r, time, andPlay);
}

// ---------------------------------------------------------------- options

// A change of ease or of the update callback takes the tween off the straight step until its next
// full step has looked at it again.
void TweenHandle::DoSetEase(Ease e, float overshoot) {
    // Goes by Live and not Settable, so the ease can change on a running or nested tween. Built-in
    // ease, curve and function exclude each other, and each setter drops the other custom forms.
    if (Record* r = Live()) {
        Extra& x = ColdOf(*r);
        r->ease = e;
        WarmOf(*r).overshoot = overshoot;
        r->customEase = false;
        r->straight = false;
        x.curve.reset();
        x.easeFn = nullptr;
    }
}

void TweenHandle::DoSetCurve(std::shared_ptr<const AnimationCurve> c) {
    if (Record* r = Live()) {
        Extra& x = ColdOf(*r);
        x.curve = std::move(c);
        x.easeFn = nullptr;
        // A null curve leaves customEase false, with the built-in ease in r->ease still as last
        // set.
        r->customEase = x.curve != nullptr;
        r->straight = false;
    }
}

void TweenHandle::DoSetEaseFunction(std::function<float(float)> f) {
    if (Record* r = Live()) {
        Extra& x = ColdOf(*r);
        x.curve.reset();
        x.easeFn = std::move(f);
        // An empty function likewise turns the custom ease off.
        r->customEase = static_cast<bool>(x.easeFn);
        r->straight = false;
    }
}

void TweenHandle::DoSetDelay(float d) {
    // Negative, NaN and infinite delays become 0.
    if (Record* r = Settable("SetDelay")) WarmOf(*r).delay = (d > 0 && std::isfinite(d)) ? d : 0;
}

void TweenHandle::DoSetLoops(int loops, LoopType type) {
    if (Record* r = Settable("SetLoops")) {
        // Any negative count is stored as -1, the endless mark, and 0 becomes 1: -5 gives -1, 0
        // gives 1, 3 stays 3.
        WarmOf(*r).loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = type;
    }
}

void TweenHandle::DoSetTimeScale(float s) {
    // Negative, NaN and infinite scales become 0. Unlike the delay, the scale may change while the
    // tween runs.
    if (Record* r = Live()) r->timeScale = (s > 0 && std::isfinite(s)) ? s : 0;
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (Record* r = Live()) r->unscaled = unscaled;
}

void TweenHandle::DoSetRelative(bool relative) {
    if (Record* r = Settable("SetRelative")) WarmOf(*r).relative = relative;
}

void TweenHandle::DoFrom(bool relative) {
    if (Record* r = Settable("From")) TweenManager::Current()->From(*r, relative);
}

void TweenHandle::DoSetId(std::string id) {
    if (Record* r = Live()) {
        Extra& x = ColdOf(*r);
        x.id = std::move(id);
        // Kept in step with the text, so setting an empty id counts as having none.
        r->hasId = !x.id.empty();
    }
}

void TweenHandle::DoSetTarget(const Object* target) {
    if (Record* r = Live()) {
        // A shortcut's target is the object it writes to: only sequences and custom tweens take one.
        const Extra& x = ColdOf(*r);
        if (!r->isSequence && !x.customGet && !x.customSet) {
            Log::Warning("Tween: SetTarget ignored, a shortcut tween keeps the object it animates");
            return;
        }
        // The id is stored, not the address, so no pointer to the object is kept in the record. A
        // null target resets the id and clears hasTarget.
        r->target = target ? target->Id() : ObjectId{};
        r->hasTarget = target != nullptr;
    }
}

void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (Record* r = Live()) WarmOf(*r).autoKill = autoKill;
}

// Each slot holds one function: a new one replaces the old, and an empty one removes it.
void TweenHandle::DoSetCallback(CallbackSlot slot, TweenCallback fn) {
    Record* r = Live();
    if (!r) return;
    Extra& x = ColdOf(*r);
    switch (slot) {
        case CallbackSlot::Start: x.onStart = std::move(fn); break;
        case CallbackSlot::Update:
            x.onUpdate = std::move(fn);
            r->straight = false;
            break;
        case CallbackSlot::StepComplete: x.onStepComplete = std::move(fn); break;
        case CallbackSlot::Complete: x.onComplete = std::move(fn); break;
        case CallbackSlot::Kill: x.onKill = std::move(fn); break;
        case CallbackSlot::End: x.onEnd = std::move(fn); break;
    }
}

// ---------------------------------------------------------------- sequences

Sequence Sequence::Append(const Tween& t) {
    TweenManager* m = TweenManager::Current();
    Record* s = Live();
    Record* c = t.Live();
    // The sequence's present length is the start time, so on a sequence 2 s long the tween goes in
    // at 2. If either handle is dead nothing is added, and the chain of calls can still go on.
    if (m && s && c) m->AddToSequence(*s, *c, s->duration, false);
    return *this;
}

Sequence Sequence::Join(const Tween& t) {
    TweenManager* m = TweenManager::Current();
    Record* s = Live();
    Record* c = t.Live();
    // No start time is worked out here; the true flag marks the call as a join, and 0 only fills
    // the time argument.
    if (m && s && c) m->AddToSequence(*s, *c, 0, true);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& t) {
    TweenManager* m = TweenManager::Current();
    Record* s = Live();
    Record* c = t.Live();
    // The time is handed on as given, with no range check at this point.
    if (m && s && c) m->AddToSequence(*s, *c, time, false);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (Record* s = Live()) TweenManager::Current()->AppendInterval(*s, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    if (Record* s = Live()) TweenManager::Current()->PrependInterval(*s, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) {
    // The length is read at the time of this call, so tweens appended later are not waited for.
    if (Record* s = Live()) TweenManager::Current()->AddCallback(*s, s->duration, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float time, TweenCallback fn) {
    if (Record* s = Live()) TweenManager::Current()->AddCallback(*s, time, std::move(fn));
    return *this;
}

}  // namespace engine
