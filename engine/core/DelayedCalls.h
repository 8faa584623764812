// The delayed-invocation package: run a callback after a delay in scaled seconds (optionally under
// a tag), cancel by tags or all, run on the next frame. Its scheduler is a component on its own
// object, made on first use and kept across scene loads (or made early by Init). A callback never
// runs inside the call that schedules it; a negative delay is refused with std::invalid_argument.
// Pending calls sit in a heap: calls that are not due cost nothing per frame.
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

    void Run(float delay, std::function<void()> fn, std::string tag = {});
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
        float due;
        uint64_t seq;
        std::string tag;
        std::function<void()> fn;
        bool cancelled = false;
    };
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
    static void Kill(const std::vector<std::string>& tags) { Scheduler().Kill(tags); }
    static void KillAll() { Scheduler().KillAll(); }
    static void NextFrame(std::function<void()> fn) { Scheduler().NextFrame(std::move(fn)); }
};

}  // namespace engine
