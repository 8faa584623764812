// Coroutines on C++20 coroutines. A behaviour starts one with StartCoroutine; it runs at once up to
// its first co_await and is resumed in the frame's coroutine pass once its wait is over:
//
//   Coroutine Blink() {
//       co_await Wait::Seconds(0.5f);        // scaled seconds
//       co_await Wait::RealSeconds(1.0f);    // unscaled seconds
//       co_await Wait::NextFrame();
//       co_await Wait::EndOfFrame();       // after LateUpdate and the screen captures
//       co_await Wait::Until([&] { return ready; });
//       co_await Wait::For(operation);       // anything with IsDone()
//       co_await OtherCoroutine();           // runs it to its end first
//   }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended coroutine waits for.
struct WaitCondition {
    enum class Kind { None, Frames, Scaled, Unscaled, Until, Child, EndOfFrame };
    Kind kind = Kind::None;
    long long frame = 0;  // resume in a frame after this one (EndOfFrame: at the end of this frame)
    float until = 0;      // time to reach
    std::function<bool()> predicate;
    std::shared_ptr<bool> childDone;
};

class Coroutine {
public:
    struct promise_type {
        WaitCondition wait;
        std::exception_ptr error;
        std::shared_ptr<bool> done = std::make_shared<bool>(false);
        std::coroutine_handle<> continuation;  // unused; nested coroutines run as children

        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Coroutine() = default;
    explicit Coroutine(std::coroutine_handle<promise_type> h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    ~Coroutine() {
        if (h_) h_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a coroutine runs it as a child of the current one and resumes after it ends.
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> h_;
};

struct CoroutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

namespace detail {
// Supplied by the engine: the current frame and times, and the starting of a child coroutine
// owned by the same behaviour as the running one.
long long CurrentFrame();
long long EndOfFrameTarget();
float CurrentTime();
float CurrentUnscaledTime();
std::shared_ptr<bool> StartChildCoroutine(std::coroutine_handle<Coroutine::promise_type> h);

struct WaitAwaiter {
    WaitCondition cond;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) { h.promise().wait = std::move(cond); }
    void await_resume() const noexcept {}
};
bool IsOperationDone(const AsyncOperation& op);
}  // namespace detail

template <class P>
void Coroutine::await_suspend(std::coroutine_handle<P> parent) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Child;
    c.childDone = detail::StartChildCoroutine(Release());
    parent.promise().wait = std::move(c);
}

struct Wait {
    static detail::WaitAwaiter NextFrame() {
        WaitCondition c;
        c.kind = WaitCondition::Kind::Frames;
        c.frame = detail::CurrentFrame();
        return {std::move(c)};
    }
    // Resumes at the end of this frame, after LateUpdate and the end-of-frame work (screen
    // captures); awaited during that pass itself, at the end of the next frame.
    static detail::WaitAwaiter EndOfFrame() {
        WaitCondition c;
        c.kind = WaitCondition::Kind::EndOfFrame;
        c.frame = detail::EndOfFrameTarget();
        return {std::move(c)};
    }
    static detail::WaitAwaiter Seconds(float s) {
        WaitCondition c;
        c.kind = WaitCondition::Kind::Scaled;
        c.until = detail::CurrentTime() + s;
        return {std::move(c)};
    }
    static detail::WaitAwaiter RealSeconds(float s) {
        WaitCondition c;
        c.kind = WaitCondition::Kind::Unscaled;
        c.until = detail::CurrentUnscaledTime() + s;
        return {std::move(c)};
    }
    static detail::WaitAwaiter Until(std::function<bool()> pred) {
        WaitCondition c;
        c.kind = WaitCondition::Kind::Until;
        c.predicate = std::move(pred);
        return {std::move(c)};
    }
    static detail::WaitAwaiter While(std::function<bool()> pred) {
        return Until([p = std::move(pred)] { return !p(); });
    }
    // Waits until the operation reports done. The operation is shared so it outlives the wait.
    template <class Op>
    static detail::WaitAwaiter For(std::shared_ptr<Op> op) {
        return Until([op] { return !op || op->IsDone(); });
    }
};

}  // namespace engine
