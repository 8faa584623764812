// A copyable type-erased callable with room for its target inside itself: a callable of up to
// `Size` bytes (a lambda capturing a few handles, pointers and values, or a std::function) is stored
// in place, so making, copying and moving one allocates nothing. A larger callable, or one whose move
// may throw, is kept on the heap as std::function would keep it. Made from an empty std::function or
// a null function pointer, it is empty.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, size_t Size>
class InlineFunction;

template <class R, class... A, size_t Size>
class InlineFunction<R(A...), Size> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
    InlineFunction(F&& f) {  // NOLINT: converts like std::function
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || requires(const D& d) { static_cast<bool>(d); })
            if constexpr (!std::is_class_v<D> || !std::is_empty_v<D>)
                if (!static_cast<bool>(f)) return;
        if constexpr (kInline<D>) {
            ::new (static_cast<void*>(buf_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(buf_) = new D(std::forward<F>(f));
            ops_ = &kBoxedOps<D>;
        }
    }

    InlineFunction(const InlineFunction& o) : ops_(o.ops_) {
        if (ops_) ops_->copy(buf_, o.buf_);
    }
    InlineFunction(InlineFunction&& o) noexcept : ops_(o.ops_) {
        if (ops_) {
            ops_->move(buf_, o.buf_);
            o.ops_ = nullptr;
        }
    }
    InlineFunction& operator=(const InlineFunction& o) {
        if (this != &o) {
            InlineFunction copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            if (o.ops_) {
                o.ops_->move(buf_, o.buf_);
                ops_ = o.ops_;
                o.ops_ = nullptr;
            }
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calls the target; calling an empty one is a fault of the caller (test with operator bool).
    R operator()(A... args) const { return ops_->call(const_cast<unsigned char*>(buf_), std::forward<A>(args)...); }

    void Reset() {
        if (ops_) {
            ops_->destroy(buf_);
            ops_ = nullptr;
        }
    }

private:
    struct Ops {
        R (*call)(void*, A&&...);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void*) noexcept;
    };

    template <class D>
    static constexpr bool kInline = sizeof(D) <= Size && alignof(D) <= alignof(std::max_align_t) &&
                                    std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static constexpr Ops kInlineOps{
        [](void* p, A&&... a) -> R {
            // A void signature drops whatever the target returns (as std::function does).
            if constexpr (std::is_void_v<R>)
                (*static_cast<D*>(p))(std::forward<A>(a)...);
            else
                return (*static_cast<D*>(p))(std::forward<A>(a)...);
        },
        [](void* to, const void* from) { ::new (to) D(*static_cast<const D*>(from)); },
        [](void* to, void* from) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* p) noexcept { static_cast<D*>(p)->~D(); },
    };
    template <class D>
    static constexpr Ops kBoxedOps{
        [](void* p, A&&... a) -> R {
            if constexpr (std::is_void_v<R>)
                (**static_cast<D**>(p))(std::forward<A>(a)...);
            else
                return (**static_cast<D**>(p))(std::forward<A>(a)...);
        },
        [](void* to, const void* from) { *static_cast<D**>(to) = new D(**static_cast<D* const*>(from)); },
        [](void* to, void* from) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* p) noexcept { delete *static_cast<D**>(p); },
    };

    alignas(std::max_align_t) unsigned char buf_[Size < sizeof(void*) ? sizeof(void*) : Size];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
