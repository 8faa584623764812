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
    // Room for the calls a scene usually has pending at once, so its first ones allocate nothing.
    constexpr size_t kRoom = 16;
    heap_.reserve(kRoom);
    spare_.reserve(kRoom);
    while (spare_.size() < kRoom) spare_.push_back(std::make_unique<Entry>());
}

void DelayedCallScheduler::OnDestroy() {
    Engine::Get().RemoveSystem(this);
    registered_ = false;
}

uint32_t DelayedCallScheduler::TagIndex(const std::string& tag) {
    if (tag.empty()) return 0;
    for (size_t i = 0; i < tags_.size(); ++i)
        if (tags_[i] == tag) return static_cast<uint32_t>(i + 1);
    tags_.push_back(tag);
    return static_cast<uint32_t>(tags_.size());
}

DelayedCallScheduler::Entry& DelayedCallScheduler::NewEntry(float delay, const std::string& tag) {
    if (delay < 0 || delay != delay)
        throw std::invalid_argument("delayed call refused: the delay must not be negative (" + std::to_string(delay) + ")");
    std::unique_ptr<Entry> e;
    if (spare_.empty()) {
        e = std::make_unique<Entry>();
    } else {
        e = std::move(spare_.back());
        spare_.pop_back();
    }
    e->due = Engine::Get().time() + delay;
    e->seq = seq_++;
    e->tag = TagIndex(tag);
    e->cancelled = false;
    Entry& ref = *e;
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later());
    return ref;
}

void DelayedCallScheduler::Recycle(std::unique_ptr<Entry> e) {
    e->fn = nullptr;
    e->action = nullptr;
    e->runner = nullptr;
    spare_.push_back(std::move(e));
}

void DelayedCallScheduler::Run(float delay, std::function<void()> fn, const std::string& tag) {
    NewEntry(delay, tag).fn = std::move(fn);
}

void DelayedCallScheduler::RunAction(float delay, Action<> action, void (*runner)(const Action<>&), const std::string& tag) {
    Entry& e = NewEntry(delay, tag);
    e.action = std::move(action);
    e.runner = runner;
}

void DelayedCallScheduler::Kill(const std::vector<std::string>& tags) {
    for (auto& e : heap_)
        if (!e->cancelled && e->tag && std::find(tags.begin(), tags.end(), tags_[e->tag - 1]) != tags.end()) {
            e->cancelled = true;
            e->fn = nullptr;
            e->action = nullptr;
            ++cancelled_;
        }
}

void DelayedCallScheduler::KillAll() {
    for (auto& e : heap_)
        if (!e->cancelled) {
            e->cancelled = true;
            e->fn = nullptr;
            e->action = nullptr;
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
            Recycle(std::move(e));
            continue;
        }
        if (e->runner)
            detail::Guarded("delayed call", [&] { e->runner(e->action); });
        else
            RunGuarded(e->fn);
        if (!self) return;
        Recycle(std::move(e));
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
