// The delayed-invocation package: run a callback after a delay in scaled seconds (optionally under
// a tag), cancel by tags or all, run on the next frame. Its scheduler is a component on its own
// object, made on first use and kept across scene loads (or made early by Init). A callback never
// runs inside the call that schedules it; a negative delay is refused with std::invalid_argument.
// Pending calls sit in a heap: calls that are not due cost nothing per frame. Spent entries are
// reused and tags are kept once each, so a steady game schedules without allocating (a callable
// too large for std::function's inline storage still allocates: see RunAction).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PassList.h"

namespace engine {

class DelayedCallScheduler : public Behaviour, public System {
    ENGINE_COMPONENT(DelayedCallScheduler, Behaviour)
public:
    DelayedCallScheduler() = default;
    DelayedCallScheduler(const DelayedCallScheduler&) : Behaviour(), System() {}  // a copy starts empty
    ~DelayedCallScheduler() override;

    void Run(float delay, std::function<void()> fn, const std::string& tag = {});
    // Runs `action` through `runner` (the caller's own guard around it) when due. Nothing wraps the
    // action, so an action bound to a small lambda schedules without allocating.
    void RunAction(float delay, Action<> action, void (*runner)(const Action<>&), const std::string& tag = {});
    void Kill(const std::vector<std::string>& tags);
    void KillAll();
    void NextFrame(std::function<void()> fn);
    size_t PendingCount() const;

    void Tick(Phase phase) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        float due = 0;
        uint64_t seq = 0;
        uint32_t tag = 0;  // 1 + index in tags_, 0 for none
        std::function<void()> fn;
        Action<> action;
        void (*runner)(const Action<>&) = nullptr;
        bool cancelled = false;
    };
    Entry& NewEntry(float delay, const std::string& tag);
    void Recycle(std::unique_ptr<Entry> e);
    uint32_t TagIndex(const std::string& tag);
    struct Later {
        bool operator()(const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    struct FrameCall {
        int64_t frame;
        std::function<void()> fn;  // empty once run or cancelled
    };
    struct FrameCallDone {
        bool operator()(const FrameCall& c) const { return !c.fn; }
    };
    std::vector<std::unique_ptr<Entry>> heap_;
    std::vector<std::unique_ptr<Entry>> spare_;  // spent entries, reused
    std::vector<std::string> tags_;              // every tag used so far
    PassList<FrameCall, FrameCallDone> nextFrame_;
    uint64_t seq_ = 0;
    size_t cancelled_ = 0;
    bool registered_ = false;
};

struct DelayedCalls {
    // The scheduler, made on first use (kept across scene loads).
    static DelayedCallScheduler& Scheduler();
    static bool HasScheduler();
    // Makes the scheduler when there is none, kept across loads when the flag is true.
    static void Init(bool dontDestroyOnLoad);
    static void Run(float delay, std::function<void()> fn) { Scheduler().Run(delay, std::move(fn)); }
    static void Run(float delay, const std::string& tag, std::function<void()> fn) {
        Scheduler().Run(delay, std::move(fn), tag);
    }
    static void RunAction(float delay, const std::string& tag, Action<> action, void (*runner)(const Action<>&)) {
        Scheduler().RunAction(delay, std::move(action), runner, tag);
    }
    static void Kill(const std::vector<std::string>& tags) { Scheduler().Kill(tags); }
    static void KillAll() { Scheduler().KillAll(); }
    static void NextFrame(std::function<void()> fn) { Scheduler().NextFrame(std::move(fn)); }
};

}  // namespace engine
