// The walk rule of every per-frame list (components to update, systems, coroutines, listeners,
// tweens, rigid bodies, repeating actions...), kept in one place:
//   - a pass visits the items present when it starts: what is added during the pass waits for the
//     next pass (an inner pass, begun after the addition, does see it);
//   - an item found dead is skipped: removal during a pass only marks the item (its own flag, or
//     whatever the list's Dead test reads);
//   - dead items are dropped after the outermost pass, so indices stay put while any pass runs.
//
// Dead is a callable `bool(const T&)`. An item found dead by a pass, or ended by its own visit, is
// dropped after the outermost pass; code that ends items outside their visit says so with
// NoteRemoved (drop now when no pass runs) or MarkStale (drop after the next pass). The visitor gets the item by reference; the reference stays
// valid only until the list grows (a callback adding to it), so copy what is needed beyond a call into
// game code first (lists whose items must stay put hold them through a pointer), or take the index
// as a second parameter and index the list again after the call. A visitor that returns bool stops
// the pass by returning false.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T, class Dead>
class PassList {
public:
    PassList() = default;
    explicit PassList(Dead dead) : dead_(std::move(dead)) {}

    void Add(T item) { items_.push_back(std::move(item)); }
    void Reserve(size_t n) { items_.reserve(n); }

    // After marking items dead: they go now when no pass runs, else after the outermost pass.
    void NoteRemoved() {
        stale_ = true;
        if (depth_ == 0) Compact();
    }
    // After marking items dead, for lists with many removals between passes: they go after the
    // next outermost pass (or an explicit Compact).
    void MarkStale() { stale_ = true; }
    bool stale() const { return stale_; }

    template <class Visit>
    void Pass(Visit&& visit) {
        const size_t end = items_.size();
        Scope scope(*this);
        for (size_t i = 0; i < end && i < items_.size(); ++i) {
            if (dead_(items_[i])) {
                stale_ = true;
                continue;
            }
            bool more = true;
            if constexpr (std::is_invocable_v<Visit&, T&, size_t>) {
                if constexpr (std::is_same_v<decltype(visit(items_[i], i)), bool>)
                    more = visit(items_[i], i);
                else
                    visit(items_[i], i);
            } else if constexpr (std::is_same_v<decltype(visit(items_[i])), bool>) {
                more = visit(items_[i]);
            } else {
                visit(items_[i]);
            }
            // The visitor may have ended its own item (a call run once, a start taken).
            if (i < items_.size() && dead_(items_[i])) stale_ = true;
            if (!more) break;
        }
    }

    // Drops the dead items now, unless a pass is running (then after the outermost one).
    void Compact() {
        if (depth_ > 0 || !stale_) return;
        std::erase_if(items_, [this](const T& t) { return dead_(t); });
        stale_ = false;
    }

    // Holds compaction off while the caller walks the list (or a copy of it) in its own way.
    class Scope {
    public:
        explicit Scope(PassList& list) : list_(list) { ++list_.depth_; }
        ~Scope() {
            if (--list_.depth_ == 0) list_.Compact();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PassList& list_;
    };

    bool InPass() const { return depth_ > 0; }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }  // dead items not yet dropped included
    T& back() { return items_.back(); }
    const T& back() const { return items_.back(); }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    size_t LiveCount() const {
        size_t n = 0;
        for (const T& t : items_)
            if (!dead_(t)) ++n;
        return n;
    }
    // Every item, dead or not, goes now (a pass under way stops there).
    void Clear() {
        items_.clear();
        stale_ = false;
    }

private:
    std::vector<T> items_;
    [[no_unique_address]] Dead dead_;
    int depth_ = 0;
    bool stale_ = false;
};

}  // namespace engine
