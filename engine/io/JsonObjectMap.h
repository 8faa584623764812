// The member map of parsed JSON objects: members in the order of the text (as written back), found
// through a hash index, so parsing an object of n keys costs O(n) instead of the O(n^2) of a map that
// scans every key on insert. Internal to JsonNode and Json; nlohmann-json stores objects in it.
//
// Small objects (fewer than kIndexFrom members) are searched in order and carry no index. The index
// holds positions, so it survives the vector's reallocation; it is kept up to date by every insert
// and rebuilt after an erase. Lookups never change it, so a const tree may be read from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::detail {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct JsonObjectMap : std::vector<std::pair<const Key, T>, Allocator> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    static constexpr size_type kIndexFrom = 8;

    JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
    explicit JsonObjectMap(const Allocator& alloc) noexcept(noexcept(Container(alloc))) : Container{alloc} {}
    template <class It>
    JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(init.begin(), init.end());
    }

    // A key type other than Key that compares with it as text (string_view, const char*).
    template <class K>
    using IfOtherKey = std::enable_if_t<
        std::is_convertible_v<const K&, std::string_view> && !std::is_same_v<std::remove_cvref_t<K>, Key>, int>;

    std::pair<iterator, bool> emplace(const key_type& key, T&& t) { return Emplace(key, std::move(t)); }
    template <class K, IfOtherKey<K> = 0>
    std::pair<iterator, bool> emplace(K&& key, T&& t) {
        return Emplace(std::forward<K>(key), std::move(t));
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class K, IfOtherKey<K> = 0>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K, IfOtherKey<K> = 0>
    const T& operator[](K&& key) const {
        return at(key);
    }

    T& at(const key_type& key) { return At(*this, key); }
    template <class K, IfOtherKey<K> = 0>
    T& at(K&& key) {
        return At(*this, key);
    }
    const T& at(const key_type& key) const { return At(*this, key); }
    template <class K, IfOtherKey<K> = 0>
    const T& at(K&& key) const {
        return At(*this, key);
    }

    iterator find(const key_type& key) { return Find(*this, key); }
    template <class K, IfOtherKey<K> = 0>
    iterator find(K&& key) {
        return Find(*this, key);
    }
    const_iterator find(const key_type& key) const { return Find(*this, key); }
    template <class K, IfOtherKey<K> = 0>
    const_iterator find(K&& key) const {
        return Find(*this, key);
    }

    size_type count(const key_type& key) const { return Position(key) != kNone; }
    template <class K, IfOtherKey<K> = 0>
    size_type count(K&& key) const {
        return Position(key) != kNone;
    }

    size_type erase(const key_type& key) { return EraseKey(key); }
    template <class K, IfOtherKey<K> = 0>
    size_type erase(K&& key) {
        return EraseKey(key);
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto gap = std::distance(first, last);
        const auto offset = std::distance(Container::begin(), first);
        // The keys are const, so members move down by destroying and re-creating them in place.
        for (auto it = first; std::next(it, gap) != Container::end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, gap))};
        }
        Container::resize(this->size() - static_cast<size_type>(gap));
        Rebuild();
        return Container::begin() + offset;
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) { return Emplace(value.first, T(value.second)); }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        for (auto it = first; it != last; ++it) insert(*it);
    }

    void clear() noexcept {
        Container::clear();
        slots_.clear();
        indexed_ = 0;
    }

private:
    static constexpr size_type kNone = static_cast<size_type>(-1);

    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    // The member at a position (the vector's own operator[] is hidden by the map's).
    const value_type& Member(size_type i) const { return Container::operator[](i); }

    // The position of the member with this key, or kNone.
    template <class K>
    size_type Position(const K& key) const {
        const std::string_view k(key);
        // Without a current index (a small object, or members changed behind the map's back) the
        // members are searched in order.
        if (slots_.empty() || indexed_ != this->size()) {
            for (size_type i = 0; i < this->size(); ++i)
                if (Member(i).first == k) return i;
            return kNone;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t s = Hash(k) & mask; slots_[s] != 0; s = (s + 1) & mask) {
            const size_type at = slots_[s] - 1;
            if (Member(at).first == k) return at;
        }
        return kNone;
    }

    template <class Self, class K>
    static auto Find(Self& self, const K& key) {
        const size_type at = self.Position(key);
        return at == kNone ? self.end() : self.begin() + static_cast<std::ptrdiff_t>(at);
    }

    template <class Self, class K>
    static auto& At(Self& self, const K& key) {
        const size_type at = self.Position(key);
        if (at == kNone) throw std::out_of_range("key not found");
        return self.Container::operator[](at).second;
    }

    template <class K>
    std::pair<iterator, bool> Emplace(K&& key, T&& t) {
        const size_type at = Position(key);
        if (at != kNone) return {Container::begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::emplace_back(std::forward<K>(key), std::move(t));
        Indexed(this->size() - 1);
        return {std::prev(Container::end()), true};
    }

    template <class K>
    size_type EraseKey(const K& key) {
        const size_type at = Position(key);
        if (at == kNone) return 0;
        erase(Container::begin() + static_cast<std::ptrdiff_t>(at));
        return 1;
    }

    // Adds the member just appended at `position` to the index (built once the object is large
    // enough; grown to keep at most half of its slots used).
    void Indexed(size_type position) {
        if (this->size() < kIndexFrom) return;
        if (slots_.empty() || indexed_ != position || this->size() * 2 > slots_.size()) {
            Rebuild();
            return;
        }
        Place(position);
        ++indexed_;
    }

    void Rebuild() {
        slots_.clear();
        indexed_ = 0;
        if (this->size() < kIndexFrom) return;
        size_t capacity = 16;
        while (capacity < this->size() * 4) capacity *= 2;
        slots_.assign(capacity, 0);
        for (size_type i = 0; i < this->size(); ++i) Place(i);
        indexed_ = this->size();
    }

    void Place(size_type position) {
        const size_t mask = slots_.size() - 1;
        size_t s = Hash(Member(position).first) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<uint32_t>(position + 1);
    }

    std::vector<uint32_t> slots_;  // position + 1 of a member, 0 for a free slot
    size_type indexed_ = 0;        // members in the index; any other count means "no index"
};

}  // namespace engine::detail
