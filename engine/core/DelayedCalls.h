// The delayed-invocation package: run a callback after a delay in scaled seconds (optionally under
// a tag), cancel by tags or all, run on the next frame. Its scheduler is a component on its own
// object, made on first use and kept across scene loads (or made early by Init). A callback never
// runs inside the call that schedules it; a negative delay is refused with std::invalid_argument.
// Pending calls sit in a heap: calls that are not due cost nothing per frame. Calls live in pooled
// slots with room for their callable, spent slots are reused and tags are kept once each, so a
// steady game schedules without allocating (only a callable over 48 bytes still does).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/PassList.h"

namespace engine {

class DelayedCallScheduler : public Behaviour, public System {
    ENGINE_COMPONENT(DelayedCallScheduler, Behaviour)
public:
    // A scheduled callable: kept in place when it is up to 48 bytes (a lambda capturing a few
    // handles and values, or a std::function).
    using Call = InlineFunction<void(), 48>;

    DelayedCallScheduler() = default;
    DelayedCallScheduler(const DelayedCallScheduler&) : Behaviour(), System() {}  // a copy starts empty
    ~DelayedCallScheduler() override;

    void Run(float delay, Call fn, std::string_view tag = {});
    // Runs `action` through `runner` (the caller's own guard around it) when due. Nothing wraps the
    // action, so an action bound to a small lambda schedules without allocating.
    void RunAction(float delay, Action<> action, void (*runner)(const Action<>&), std::string_view tag = {});
    void Kill(const std::vector<std::string>& tags);
    void KillAll();
    void NextFrame(Call fn);
    // Runs `action` through `runner` in the next pass, held as it is (no wrapper around it).
    void NextFrameAction(Action<> action, void (*runner)(const Action<>&));
    size_t PendingCount() const;

    void Tick(Phase phase) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A scheduled call's slot. Slots come from chunks that never move (a call may schedule more
    // while it runs) and are reused once spent.
    struct Entry {
        Call fn;
        Action<> action;
        void (*runner)(const Action<>&) = nullptr;
        uint32_t tag = 0;  // 1 + the tag's number, 0 for none
        bool cancelled = false;
    };
    // The heap holds what ordering needs beside the slot, so sifting reads no entry.
    struct Pending {
        float due;
        uint32_t slot;
        uint64_t seq;
    };
    struct Later {
        bool operator()(const Pending& a, const Pending& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };
    struct FrameCall {
        int64_t frame;
        Call fn;  // empty once run or cancelled (and no runner)
        Action<> action;
        void (*runner)(const Action<>&) = nullptr;
    };
    struct FrameCallDone {
        bool operator()(const FrameCall& c) const { return !c.fn && !c.runner; }
    };
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    static constexpr uint32_t kChunk = 256;

    Entry& At(uint32_t slot) { return chunks_[slot / kChunk][slot % kChunk]; }
    Entry& NewEntry(float delay, std::string_view tag);
    void Free(uint32_t slot);
    uint32_t TagIndex(std::string_view tag);

    std::vector<Pending> heap_;
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    std::vector<uint32_t> free_;  // spent slots, reused; room for every slot is kept
    std::unordered_map<std::string, uint32_t, TagHash, std::equal_to<>> tags_;  // every tag used so far
    std::vector<uint8_t> killing_;  // per tag, set during Kill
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
    static void Run(float delay, DelayedCallScheduler::Call fn) { Scheduler().Run(delay, std::move(fn)); }
    static void Run(float delay, std::string_view tag, DelayedCallScheduler::Call fn) {
        Scheduler().Run(delay, std::move(fn), tag);
    }
    static void RunAction(float delay, std::string_view tag, Action<> action, void (*runner)(const Action<>&)) {
        Scheduler().RunAction(delay, std::move(action), runner, tag);
    }
    static void Kill(const std::vector<std::string>& tags) { Scheduler().Kill(tags); }
    static void KillAll() { Scheduler().KillAll(); }
    static void NextFrame(DelayedCallScheduler::Call fn) { Scheduler().NextFrame(std::move(fn)); }
    static void NextFrameAction(Action<> action, void (*runner)(const Action<>&)) {
        Scheduler().NextFrameAction(std::move(action), runner);
    }
};

}  // namespace engine
