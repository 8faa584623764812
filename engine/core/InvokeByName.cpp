// Delayed calls of a component's methods by name (Invoke, InvokeRepeating) and delayed destroys.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"

namespace engine {

using detail::PassGuard;

// timerPool_ owns the entry while timerHeap_ holds only a raw pointer for ordering. Moving the
// unique_ptr into the pool afterwards doesn't move the entry, so that pointer stays good.
void Engine::InvokeByName(Component* c, const std::string& method, float delay, float repeat) {
    auto e = std::make_unique<TimerEntry>();
    e->due = time_ + (delay > 0 ? delay : 0);
    e->seq = timerSeq_++;
    e->owner = c;
    e->method = method;
    e->repeat = repeat;
    timerHeap_.push_back(e.get());
    std::push_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
    timerPool_.push_back(std::move(e));
}

namespace {
// A null method matches the component's calls of every name. Delayed destroys share the heap but
// don't match here, so CancelInvoke leaves them alone.
template <class E>
bool Matches(const E* e, const Component* c, const std::string* method) {
    return !e->cancelled && !e->destroyTarget && e->owner == c && (!method || e->method == *method);
}
}  // namespace

// The call running now is off the heap: a repeating one still counts (it is put back after the call
// unless cancelled), so a repeat can stop itself from inside.
void Engine::CancelInvoke(const Component* c, const std::string* method) {
    // Entries are only marked, not taken out, which would break the heap order. RunTimers pops
    // them when due and skips the call.
    for (TimerEntry* e : timerHeap_)
        if (Matches(e, c, method)) e->cancelled = true;
    if (runningTimer_ && Matches(runningTimer_, c, method)) runningTimer_->cancelled = true;
}

bool Engine::IsInvoking(const Component* c, const std::string* method) const {
    for (const TimerEntry* e : timerHeap_)
        if (Matches(e, c, method)) return true;
    // A one-shot call (negative repeat) no longer counts once it has begun to run.
    return runningTimer_ && runningTimer_->repeat >= 0 && Matches(runningTimer_, c, method);
}

void Engine::RunTimers() {
    if (timerHeap_.empty() || timerHeap_.front()->due > time_) return;
    // Entries queued from here on get a seq of at least passStart, and meeting one ends the pass.
    // Without this, a repeat of 0 would be due again at once and the loop would not end.
    uint64_t passStart = timerSeq_;
    PassGuard g(passDepth_);
    while (!timerHeap_.empty()) {
        TimerEntry* e = timerHeap_.front();
        if (e->due > time_ || e->seq >= passStart) break;
        std::pop_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
        timerHeap_.pop_back();
        bool again = false;
        if (!e->cancelled) {
            if (e->destroyTarget) {
                if (Object* o = e->destroyTarget.Get()) Destroy(o);
            } else if (Component* c = e->owner.Get()) {
                const MethodEntry* m = c->Type().FindMethod(e->method);
                if (!m || m->arg != ArgKind::None) {
                    Log::Error("Trying to Invoke method: " + c->Type().name + "." + e->method + " couldn't be called.");
                } else {
                    TimerEntry* outer = runningTimer_;
                    runningTimer_ = e;
                    ENGINE_GUARD("Invoke", m->invoke(c, Value{}));
                    runningTimer_ = outer;
                }
                again = e->repeat >= 0 && !e->cancelled && e->owner.Get();
            }
        }
        if (again) {
            // Missed repeats are not made up one by one: with due 1.0, repeat 0.5 and time 3.2,
            // the sum 1.5 is raised to 3.2, so the call runs once in the next pass.
            e->due = e->due + e->repeat;
            if (e->due < time_) e->due = time_;
            e->seq = timerSeq_++;
            timerHeap_.push_back(e);
            std::push_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
        } else {
            e->cancelled = true;
        }
    }
    // Drop finished entries from the pool now and then.
    if (timerPool_.size() > 64 && timerPool_.size() > timerHeap_.size() * 2) {
        // Cancelled entries may still be in the heap, so it is rebuilt from the pool's survivors;
        // otherwise it would keep pointers to freed entries.
        std::erase_if(timerPool_, [](const std::unique_ptr<TimerEntry>& t) { return t->cancelled; });
        timerHeap_.clear();
        for (auto& t : timerPool_) timerHeap_.push_back(t.get());
        std::make_heap(timerHeap_.begin(), timerHeap_.end(), TimerOrder());
    }
}

}  // namespace engine
