// Comparable actions and events.
//
// An Action is a callable with an identity: one made from an object and a member function equals
// every other action of the same object and function; one made from a lambda equals only its own
// copies. An action bound to an object (member function or an owner given with the lambda) is
// skipped once that object is destroyed.
//
// An Event keeps listeners wired in scene data ("persistent") apart from those added at run time:
// RemoveAllListeners removes only the run-time ones. A listener added during a raise is called from
// the next raise; one removed during a raise is not called again (PassList). Every listener call
// catches and logs an exception, and the raise goes on. A raise is a callback boundary: memory of
// objects destroyed by a listener is not freed before the outermost guarded call returns. Listeners
// are called in place (each is held through a pointer, so the list may grow meanwhile): a raise
// copies nothing and allocates nothing.
#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/InlineFunction.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PassList.h"
#include "engine/core/Value.h"

namespace engine {

namespace detail {
inline uint64_t NextActionKey() {
    static uint64_t next = 1;
    return next++;
}
void LogCallbackException(const char* where, const std::exception* e);

// Depth of guarded calls into game code, engine-wide: memory of destroyed objects is not freed while
// it is above 0. Every guard (Engine::Guard, Guarded, a raise, a hook, a handler call) counts.
extern int gCallbackDepth;
struct CallbackScope {
    CallbackScope() { ++gCallbackDepth; }
    ~CallbackScope() { --gCallbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

// Runs a callback, logging at error level whatever it throws ("Exception in <where>: ...").
template <class F>
void Guarded(const char* where, F&& f) {
    try {
        CallbackScope scope;
        f();
    } catch (const std::exception& e) {
        LogCallbackException(where, &e);
    } catch (...) {
        LogCallbackException(where, nullptr);
    }
}
// Calls a method by name on a component (that component only) or on every component of an object.
void CallByName(Object* target, const std::string& method, const Value& arg);

template <class T>
Value ToValue(const T& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, int> || std::is_same_v<D, bool> ||
                  std::is_same_v<D, std::string>)
        return Value(v);
    else if constexpr (std::is_same_v<D, double>)
        return Value(static_cast<float>(v));
    else if constexpr (std::is_convertible_v<D, const GameObject*>)
        return Value(Ref<GameObject>(v));
    else
        return Value();
}
}  // namespace detail

template <class... A>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}  // NOLINT

    template <class F>
        requires(std::is_invocable_v<F&, A...> && !std::is_same_v<std::decay_t<F>, Action>)
    Action(F f) : fn_(std::move(f)) {  // NOLINT: a lambda converts like a delegate
        key_[0] = detail::NextActionKey();
    }

    // A lambda that belongs to an object: skipped once the object is gone.
    template <class F>
    static Action Owned(const Object* owner, F f) {
        Action a(std::move(f));
        a.owner_ = owner ? owner->Id() : ObjectId{};
        a.owned_ = true;
        return a;
    }

    // obj->method(args...), equal to every other action of the same object and method.
    template <class T, class U>
        requires std::is_base_of_v<U, T>
    static Action Method(T* obj, void (U::*m)(A...)) {
        Action a;
        a.fn_ = [obj, m](A... args) { (obj->*m)(std::forward<A>(args)...); };
        a.owner_ = obj->Id();
        a.owned_ = true;
        static_assert(sizeof(m) <= sizeof(uint64_t) * 2);
        std::memcpy(&a.key_[1], &m, sizeof(m));
        a.key_[0] = 0;
        return a;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const Action& o) const { return key_ == o.key_ && owner_ == o.owner_ && owned_ == o.owned_; }

    // True when the action is bound to an object that is gone.
    bool IsStale() const { return owned_ && ObjectRegistry::Resolve(owner_) == nullptr; }

    // Calls the action unless it is empty or stale; returns whether it ran. Exceptions pass through.
    bool operator()(A... args) const {
        if (!fn_ || IsStale()) return false;
        fn_(std::forward<A>(args)...);
        return true;
    }

private:
    // Room for a member function with its object, or a lambda capturing a few handles and values:
    // making and copying an action allocates nothing for those.
    InlineFunction<void(A...), 48> fn_;
    std::array<uint64_t, 3> key_{};
    ObjectId owner_;
    bool owned_ = false;
};

template <class... A>
class Event {
public:
    using ActionType = Action<A...>;

    Event() = default;
    // A copy (a component copied from a template) gets the live listeners; persistent calls held by
    // handles point into the copy as every Ref does.
    Event(const Event& o) { CopyFrom(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            listeners_.Clear();
            CopyFrom(o);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void AddListener(ActionType a) { listeners_.Add(Make(std::move(a), false)); }
    // Wired in scene data: survives RemoveAllListeners.
    void AddPersistentListener(ActionType a) { listeners_.Add(Make(std::move(a), true)); }
    // Wired in scene data as "call this method by name on that component or object". The target is
    // held by a handle, so copies of a template call into the copy. With `passArgument` the event's
    // own argument (a float, int, bool, text or scene object) is passed instead of `arg`.
    void AddPersistentCall(const Object* target, std::string method, Value arg = {}, bool passArgument = false) {
        auto l = Make({}, true);
        l->target = target;
        l->method = std::move(method);
        l->arg = std::move(arg);
        l->passArgument = passArgument;
        listeners_.Add(std::move(l));
    }

    // Removes every run-time listener equal to the action.
    void RemoveListener(const ActionType& a) {
        KillWhere([&](const Listener& l) { return !l.persistent && l.action == a; });
    }
    void RemoveAllListeners() {
        KillWhere([](const Listener& l) { return !l.persistent; });
    }
    void RemovePersistentListeners() {
        KillWhere([](const Listener& l) { return l.persistent; });
    }

    void Invoke(A... args) {
        detail::CallbackScope guard;
        listeners_.Pass([&](const std::unique_ptr<Listener>& p) {
            const Listener& l = *p;  // stays put while the list grows
            try {
                if (!l.method.empty()) {
                    if (Object* t = l.target.Get()) {
                        if constexpr (sizeof...(A) == 1) {
                            if (l.passArgument) {
                                detail::CallByName(t, l.method, detail::ToValue(args...));
                                return;
                            }
                        }
                        detail::CallByName(t, l.method, l.arg);
                    }
                    return;
                }
                l.action(args...);
            } catch (const std::exception& e) {
                detail::LogCallbackException("event listener", &e);
            } catch (...) {
                detail::LogCallbackException("event listener", nullptr);
            }
        });
    }

    size_t ListenerCount() const { return listeners_.LiveCount(); }
    size_t RuntimeListenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_)
            if (!l->dead && !l->persistent) ++n;
        return n;
    }

private:
    struct Listener {
        ActionType action;
        bool persistent = false;
        bool dead = false;
        Ref<Object> target;
        std::string method;
        Value arg;
        bool passArgument = false;
    };
    struct IsDead {
        bool operator()(const std::unique_ptr<Listener>& l) const { return l->dead; }
    };
    static std::unique_ptr<Listener> Make(ActionType a, bool persistent) {
        auto l = std::make_unique<Listener>();
        l->action = std::move(a);
        l->persistent = persistent;
        return l;
    }
    void CopyFrom(const Event& o) {
        for (const auto& l : o.listeners_)
            if (!l->dead) listeners_.Add(std::make_unique<Listener>(*l));
    }
    // Marks the matching listeners dead; the list is compacted only after the walks over it.
    template <class P>
    void KillWhere(P match) {
        bool any = false;
        for (auto& l : listeners_)
            if (!l->dead && match(*l)) {
                l->dead = true;
                any = true;
            }
        if (any) listeners_.NoteRemoved();
    }
    PassList<std::unique_ptr<Listener>, IsDead> listeners_;
};

}  // namespace engine
