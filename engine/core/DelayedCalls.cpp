/*
 * Runs callbacks after a delay or on the next frame. A timed call takes a pooled slot and a heap
 * record ordered by due time, then by order of scheduling; next-frame calls wait in their own
 * list, stamped with the frame. Tick serves that list first, then the heap up to the current time.
 * Cancelling a timed call only marks and empties its slot, and Tick gives the slot back when the
 * record comes up.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
Ref<DelayedCallScheduler>& Instance() {
    static Ref<DelayedCallScheduler> instance;
    return instance;
}

void RunGuarded(const DelayedCallScheduler::Call& fn) {
    if (fn) detail::Guarded("delayed call", fn);
}
}  // namespace

// OnDestroy clears `registered_`, so this acts only when that hook has not run. Engine::Get throws
// without an engine, hence the second test.
DelayedCallScheduler::~DelayedCallScheduler() {
    if (registered_ && Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void DelayedCallScheduler::Awake() {
    Engine::Get().AddSystem(Phase::DelayedCalls, this);
    registered_ = true;
    // One chunk of slots ready, so a scene's first calls allocate nothing.
    heap_.reserve(kChunk);
    nextFrame_.Reserve(16);
}

void DelayedCallScheduler::OnDestroy() {
    Engine::Get().RemoveSystem(this);
    registered_ = false;
}

uint32_t DelayedCallScheduler::TagIndex(std::string_view tag) {
    if (tag.empty()) return 0;
    auto it = tags_.find(tag);
    if (it != tags_.end()) return it->second;
    const auto index = static_cast<uint32_t>(tags_.size() + 1);
    tags_.emplace(std::string(tag), index);
    // Index 0 means no tag, so the table has one place more than there are tags: the first tag
    // gets index 1 and the size becomes 2.
    killing_.resize(tags_.size() + 1, 0);
    return index;
}

DelayedCallScheduler::Entry& DelayedCallScheduler::NewEntry(float delay, std::string_view tag) {
    // The second test catches NaN, which would break the ordering of the heap.
    if (delay < 0 || delay != delay)
        throw std::invalid_argument("delayed call refused: the delay must not be negative (" + std::to_string(delay) + ")");
    if (free_.empty()) {
        const auto first = static_cast<uint32_t>(chunks_.size() * kChunk);
        chunks_.push_back(std::make_unique<Entry[]>(kChunk));
        free_.reserve(chunks_.size() * kChunk);  // a slot given back never needs more room
        // Pushed from the top down so that slots are taken in rising order: a second chunk gives
        // 256 first, then 257.
        for (uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    Entry& e = At(slot);
    e.tag = TagIndex(tag);
    e.cancelled = false;
    heap_.push_back({Engine::Get().time() + delay, slot, seq_++});
    std::push_heap(heap_.begin(), heap_.end(), Later());
    return e;
}

void DelayedCallScheduler::Free(uint32_t slot) {
    Entry& e = At(slot);
    e.fn = nullptr;
    e.action = nullptr;
    // Run sets only `fn`, so a runner left here would be used in its place once the slot is
    // reused.
    e.runner = nullptr;
    free_.push_back(slot);
}

void DelayedCallScheduler::Run(float delay, Call fn, std::string_view tag) {
    NewEntry(delay, tag).fn = std::move(fn);
}

void DelayedCallScheduler::RunAction(float delay, Action<> action, void (*runner)(const Action<>&), std::string_view tag) {
    Entry& e = NewEntry(delay, tag);
    e.action = std::move(action);
    e.runner = runner;
}

void DelayedCallScheduler::Kill(const std::vector<std::string>& tags) {
    bool any = false;
    for (const std::string& t : tags) {
        auto it = tags_.find(std::string_view(t));
        if (it != tags_.end()) killing_[it->second] = any = true;
    }
    if (!any) return;
    // Records stay in the heap, as taking them from the middle would break its order, but their
    // callables are dropped now. Skipping entries already cancelled keeps `cancelled_` exact for
    // PendingCount.
    for (const Pending& p : heap_) {
        Entry& e = At(p.slot);
        if (!e.cancelled && e.tag && killing_[e.tag]) {
            e.cancelled = true;
            e.fn = nullptr;
            e.action = nullptr;
            ++cancelled_;
        }
    }
    std::fill(killing_.begin(), killing_.end(), 0);
}

void DelayedCallScheduler::KillAll() {
    for (const Pending& p : heap_) {
        Entry& e = At(p.slot);
        if (!e.cancelled) {
            e.cancelled = true;
            e.fn = nullptr;
            e.action = nullptr;
            ++cancelled_;
        }
    }
    // Also the next-frame calls of a pass under way that have not run yet.
    for (auto& c : nextFrame_) {
        c.fn = nullptr;
        c.action = nullptr;
        c.runner = nullptr;
    }
    nextFrame_.NoteRemoved();
}

void DelayedCallScheduler::NextFrame(Call fn) {
    if (fn) nextFrame_.Add({Engine::Get().frameCount(), std::move(fn), {}, nullptr});
}

void DelayedCallScheduler::NextFrameAction(Action<> action, void (*runner)(const Action<>&)) {
    if (runner) nextFrame_.Add({Engine::Get().frameCount(), {}, std::move(action), runner});
}

size_t DelayedCallScheduler::PendingCount() const { return heap_.size() - cancelled_ + nextFrame_.LiveCount(); }

void DelayedCallScheduler::Tick(Phase) {
    Engine& engine = Engine::Get();
    if (!nextFrame_.empty()) {
        // Calls asked for during the pass wait for the next one.
        const int64_t frame = engine.frameCount();
        // A callback may destroy this scheduler; once `self` is empty, no member may be touched.
        Ref<DelayedCallScheduler> self(this);
        nextFrame_.Pass([&](FrameCall& c) {
            // A call asked for in frame 20 runs in frame 21, even when it was asked for before
            // this phase.
            if (c.frame >= frame) return true;
            // Done: dropped after the pass. The call is moved out, as the list may grow meanwhile.
            Call fn = std::move(c.fn);
            Action<> action = std::move(c.action);
            auto* runner = c.runner;
            c.fn = nullptr;
            c.action = nullptr;
            c.runner = nullptr;
            if (runner)
                detail::Guarded("delayed call", [&] { runner(action); });
            else
                RunGuarded(fn);
            return static_cast<bool>(self);
        });
        if (!self) return;
    }
    if (heap_.empty()) return;
    float now = engine.time();
    if (heap_.front().due > now) return;
    uint64_t passStart = seq_;
    Ref<DelayedCallScheduler> self(this);
    while (!heap_.empty()) {
        const Pending top = heap_.front();
        // Calls scheduled by callbacks of this pass have a `seq` at or past `passStart`. With
        // `passStart` 12, a zero-delay call gets 12 and is due now, yet waits for the next pass.
        // Stopping at it skips nothing: delays are not negative, so older calls that are due sort
        // ahead of it.
        if (top.due > now || top.seq >= passStart) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later());
        heap_.pop_back();
        Entry& e = At(top.slot);  // stays put while the call schedules more
        if (e.cancelled) {
            --cancelled_;
            Free(top.slot);
            continue;
        }
        if (e.runner)
            detail::Guarded("delayed call", [&] { e.runner(e.action); });
        else
            RunGuarded(e.fn);
        if (!self) return;
        // Given back only after the call, so what the callback schedules cannot take the slot
        // whose callable is still running.
        Free(top.slot);
    }
}

DelayedCallScheduler& DelayedCalls::Scheduler() {
    if (DelayedCallScheduler* s = Instance().Get()) return *s;
    GameObject* g = GameObject::Create("[DelayedCalls]");
    DontDestroyOnLoad(g);
    auto* s = g->AddComponent<DelayedCallScheduler>();
    Instance() = s;
    return *s;
}

bool DelayedCalls::HasScheduler() { return static_cast<bool>(Instance()); }

void DelayedCalls::Init(bool dontDestroyOnLoad) {
    // An existing scheduler is left as it is, whatever the flag says.
    if (Instance()) return;
    GameObject* g = GameObject::Create("[DelayedCalls]");
    if (dontDestroyOnLoad) DontDestroyOnLoad(g);
    Instance() = g->AddComponent<DelayedCallScheduler>();
}

}  // namespace engine
