#include "engine/core/DelayedCalls.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
Ref<DelayedCallScheduler>& Instance() {
    static Ref<DelayedCallScheduler> instance;
    return instance;
}

void RunGuarded(const std::function<void()>& fn) {
    if (fn) detail::Guarded("delayed call", fn);
}
}  // namespace

DelayedCallScheduler::~DelayedCallScheduler() {
    if (registered_ && Engine::Exists()) Engine::Get().RemoveSystem(this);
}

void DelayedCallScheduler::Awake() {
    Engine::Get().AddSystem(Phase::DelayedCalls, this);
    registered_ = true;
}

void DelayedCallScheduler::OnDestroy() {
    Engine::Get().RemoveSystem(this);
    registered_ = false;
}

void DelayedCallScheduler::Run(float delay, std::function<void()> fn, std::string tag) {
    if (delay < 0 || delay != delay)
        throw std::invalid_argument("delayed call refused: the delay must not be negative (" + std::to_string(delay) + ")");
    auto e = std::make_unique<Entry>();
    e->due = Engine::Get().time() + delay;
    e->seq = seq_++;
    e->tag = std::move(tag);
    e->fn = std::move(fn);
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later());
}

void DelayedCallScheduler::Kill(const std::vector<std::string>& tags) {
    for (auto& e : heap_)
        if (!e->cancelled && !e->tag.empty() && std::find(tags.begin(), tags.end(), e->tag) != tags.end()) {
            e->cancelled = true;
            e->fn = nullptr;
            ++cancelled_;
        }
}

void DelayedCallScheduler::KillAll() {
    for (auto& e : heap_)
        if (!e->cancelled) {
            e->cancelled = true;
            e->fn = nullptr;
            ++cancelled_;
        }
    // Also the next-frame calls of a pass under way that have not run yet.
    for (auto& c : nextFrame_) c.fn = nullptr;
    nextFrame_.NoteRemoved();
}

void DelayedCallScheduler::NextFrame(std::function<void()> fn) {
    if (fn) nextFrame_.Add({Engine::Get().frameCount(), std::move(fn)});
}

size_t DelayedCallScheduler::PendingCount() const { return heap_.size() - cancelled_ + nextFrame_.LiveCount(); }

void DelayedCallScheduler::Tick(Phase) {
    Engine& engine = Engine::Get();
    if (!nextFrame_.empty()) {
        // Calls asked for during the pass wait for the next one.
        const int64_t frame = engine.frameCount();
        Ref<DelayedCallScheduler> self(this);
        nextFrame_.Pass([&](FrameCall& c) {
            if (c.frame >= frame) return true;
            std::function<void()> fn = std::move(c.fn);  // done: dropped after the pass
            c.fn = nullptr;
            RunGuarded(fn);
            return static_cast<bool>(self);
        });
        if (!self) return;
    }
    if (heap_.empty()) return;
    float now = engine.time();
    if (heap_.front()->due > now) return;
    uint64_t passStart = seq_;
    Ref<DelayedCallScheduler> self(this);
    while (!heap_.empty()) {
        Entry& top = *heap_.front();
        if (top.due > now || top.seq >= passStart) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later());
        std::unique_ptr<Entry> e = std::move(heap_.back());
        heap_.pop_back();
        if (e->cancelled) {
            --cancelled_;
            continue;
        }
        RunGuarded(e->fn);
        if (!self) return;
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
    if (Instance()) return;
    GameObject* g = GameObject::Create("[DelayedCalls]");
    if (dontDestroyOnLoad) DontDestroyOnLoad(g);
    Instance() = g->AddComponent<DelayedCallScheduler>();
}

}  // namespace engine
