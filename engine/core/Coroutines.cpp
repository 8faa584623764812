// The engine's coroutine scheduler: start, resume when the wait is over, stop with the owner.
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"

namespace engine {

using detail::PassGuard;

// Takes ownership of the frame behind `h`: it goes into an entry, or is destroyed here when the
// owner is null or its object inactive. The first step runs inside this call, up to its first
// wait, so the handle returned may name a coroutine that has already ended.
CoroutineHandle Engine::StartCoroutine(Behaviour* owner, std::coroutine_handle<Coroutine::promise_type> h) {
    if (!h) return {};
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object is inactive");
        h.destroy();
        return {};
    }
    auto e = std::make_unique<CoroutineEntry>();
    e->id = nextCoroutineId_++;
    e->h = h;
    e->owner = owner;
    CoroutineEntry* raw = e.get();
    // Listed before the first step, so code in that step can already stop this coroutine through
    // its owner.
    coroutines_.Add(std::move(e));
    CoroutineHandle handle{raw->id};
    ResumeCoroutine(raw);
    return handle;
}

std::shared_ptr<bool> Engine::StartChildCoroutine(std::coroutine_handle<Coroutine::promise_type> h) {
    // The flag is taken out first, because destroying the frame ends the promise that holds it. A
    // null `h` gives a flag already true, so waiting on it ends at once.
    std::shared_ptr<bool> done = h ? h.promise().done : std::make_shared<bool>(true);
    Component* owner = runningCoroutineOwner_.Get();
    if (!h) return done;
    if (!owner) {
        h.destroy();
        *done = true;
        return done;
    }
    auto e = std::make_unique<CoroutineEntry>();
    e->id = nextCoroutineId_++;
    e->h = h;
    e->owner = owner;
    CoroutineEntry* raw = e.get();
    coroutines_.Add(std::move(e));
    ResumeCoroutine(raw);
    return done;
}

void Engine::ResumeCoroutine(CoroutineEntry* e) {
    if (e->dead || !e->h) return;
    // Steps nest, since a step can start another coroutine. Putting the outer owner back
    // afterwards gives later children of the outer step the right owner.
    Ref<Component> previous = runningCoroutineOwner_;
    runningCoroutineOwner_ = e->owner;
    e->running = true;
    e->h.promise().wait = {};
    {
        detail::CallbackScope guard;  // a step may load a scene: its own frame is still running
        e->h.resume();
    }
    e->running = false;
    runningCoroutineOwner_ = previous;
    auto& p = e->h.promise();
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& ex) {
            detail::LogCallbackException("coroutine", &ex);
        } catch (...) {
            detail::LogCallbackException("coroutine", nullptr);
        }
        p.error = nullptr;
        e->dead = true;
    }
    if (e->h.done()) e->dead = true;
    if (e->dead) KillCoroutine(e);
}

void Engine::KillCoroutine(CoroutineEntry* e) {
    e->dead = true;
    coroutines_.MarkStale();
    // A step can stop its own coroutine, and its frame must not be destroyed under it, so the
    // entry is only marked then. Past this line the done flag is set for a stopped coroutine as
    // for a finished one, which lets a parent waiting on it go on.
    if (e->running || !e->h) return;  // destroyed by ResumeCoroutine once it returns
    *e->h.promise().done = true;
    e->h.destroy();
    e->h = {};
}

bool Engine::WaitOver(const WaitCondition& w) const {
    switch (w.kind) {
        case WaitCondition::Kind::None: return true;
        // With `frame` 10 the wait holds through frame 10 and is over in frame 11.
        case WaitCondition::Kind::Frames: return frameCount_ > w.frame;
        case WaitCondition::Kind::Scaled: return time_ >= w.until;
        case WaitCondition::Kind::Unscaled: return unscaledTime_ >= w.until;
        case WaitCondition::Kind::Until: return !w.predicate || w.predicate();
        case WaitCondition::Kind::Child: return !w.childDone || *w.childDone;
        case WaitCondition::Kind::EndOfFrame: return false;  // resumed by the end-of-frame pass
    }
    return true;
}

void Engine::RunCoroutines() {
    if (coroutines_.empty()) return;
    PassGuard g(passDepth_);
    coroutines_.Pass([this](const std::unique_ptr<CoroutineEntry>& item) {
        CoroutineEntry* e = item.get();  // stays put while coroutines started meanwhile are added
        if (e->dead) return;
        Component* owner = e->owner.Get();
        // An inactive object ends its coroutines for good instead of pausing them. Whether the
        // owner itself is enabled is not looked at here.
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            KillCoroutine(e);
            return;
        }
        bool over = false;
        try {
            over = WaitOver(e->h.promise().wait);
        } catch (const std::exception& ex) {
            detail::LogCallbackException("coroutine wait", &ex);
            KillCoroutine(e);
            return;
        }
        if (over) ResumeCoroutine(e);
    });
}

void Engine::RunEndOfFrameCoroutines() {
    if (coroutines_.empty()) return;
    PassGuard g(passDepth_);
    // Makes EndOfFrameTarget give the next frame while this pass runs. A wait made earlier in
    // frame 7 has target 7 and resumes now; one made by a step of this pass has target 8 and is
    // skipped until then, so a loop of such waits steps once per frame.
    inEndOfFrame_ = true;
    coroutines_.Pass([this](const std::unique_ptr<CoroutineEntry>& item) {
        CoroutineEntry* e = item.get();
        if (e->dead) return;
        const WaitCondition& w = e->h.promise().wait;
        if (w.kind != WaitCondition::Kind::EndOfFrame || w.frame > frameCount_) return;
        Component* owner = e->owner.Get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            KillCoroutine(e);
            return;
        }
        ResumeCoroutine(e);
    });
    inEndOfFrame_ = false;
}

void Engine::StopCoroutine(CoroutineHandle h) {
    for (auto& e : coroutines_)
        if (e->id == h.id && !e->dead) KillCoroutine(e.get());
}

void Engine::StopCoroutines(const Component* owner) {
    if (coroutines_.empty()) return;
    for (auto& e : coroutines_)
        if (!e->dead && e->owner.Id() == owner->Id()) KillCoroutine(e.get());
}

size_t Engine::RunningCoroutineCount() const {
    // Dead entries can stay in the list for a while, so its size could count too many.
    size_t n = 0;
    for (auto& e : coroutines_)
        if (!e->dead) ++n;
    return n;
}

}  // namespace engine
