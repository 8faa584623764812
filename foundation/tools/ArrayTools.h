// Random picks, sorting by name and bulk destroying over arrays and lists. Empty input gives an
// empty (or default) result; no index is ever read out of range.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

struct ArrayTools {
    // A uniformly chosen element; an empty list is logged and gives a default (empty) value.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        if (items.empty()) {
            engine::Log::Error("GetRandomItem: the list is empty");
            return T{};
        }
        return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    }

    // Up to itemCount elements at distinct positions, drawn one by one without replacement, in the
    // order drawn.
    template <class T>
    static std::vector<T> GetRandomItem(const std::vector<T>& items, int itemCount) {
        std::vector<size_t> positions;
        for (size_t i = 0; i < items.size(); ++i) positions.push_back(i);
        return Draw(items, positions, itemCount);
    }

    // The same, drawn only among the first element of each distinct object name (empty elements
    // are left out). Elements are scene objects or components.
    template <class T>
    static std::vector<T> GetRandomDistinctItem(const std::vector<T>& items, int itemCount) {
        std::vector<size_t> positions;
        std::unordered_set<std::string> seen;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            if (seen.insert(NameOf(items[i])).second) positions.push_back(i);
        }
        return Draw(items, positions, itemCount);
    }

    // A new list in ascending order by Compare (among equals the earlier stays first); the given
    // list is unchanged.
    template <class T>
    static std::vector<T> Sort(const std::vector<T>& items) {
        std::vector<T> rest = items;
        std::vector<T> out;
        out.reserve(items.size());
        while (!rest.empty()) {
            size_t keep = 0;
            for (size_t i = 1; i < rest.size(); ++i)
                if (Compare(rest[i], rest[keep]) < 0) keep = i;
            out.push_back(rest[keep]);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(keep));
        }
        return out;
    }

    // Scene objects by name, texts as texts; any other type compares equal (order kept).
    template <class T>
    static int Compare(const T& a, const T& b) {
        if constexpr (std::is_convertible_v<const T&, const engine::GameObject*>) {
            const engine::GameObject* ga = a;
            const engine::GameObject* gb = b;
            return CompareText(ga ? ga->name : std::string_view(), gb ? gb->name : std::string_view());
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return CompareText(a, b);
        } else {
            return 0;
        }
    }

    // Components: each destroyed at once; scene objects: each destroyed at the end of the frame.
    // Last to first; the list keeps its entries.
    template <class T>
    static void DestoryAllItems(const std::vector<T*>& items) {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!*it) continue;
            if constexpr (std::is_base_of_v<engine::GameObject, T>)
                engine::Destroy(*it);
            else
                engine::DestroyImmediate(*it);
        }
    }

private:
    static int CompareText(std::string_view a, std::string_view b) {
        int c = a.compare(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }

    template <class T>
    static std::string NameOf(const T& item) {
        if constexpr (std::is_convertible_v<T, const engine::GameObject*>)
            return item->name;
        else
            return item->gameObject()->name;
    }

    template <class T>
    static std::vector<T> Draw(const std::vector<T>& items, std::vector<size_t> positions, int itemCount) {
        std::vector<T> out;
        while (static_cast<int>(out.size()) < itemCount && !positions.empty()) {
            size_t k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(positions.size())));
            out.push_back(items[positions[k]]);
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return out;
    }
};
