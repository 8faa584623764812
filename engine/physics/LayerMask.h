// Layers (GameObject::layer, 0..31) with names, and masks of layers for the physics queries.
// Layer names belong to the current engine; a new engine starts with the built-in names:
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;
    LayerMask() = default;
    LayerMask(int v) : value(v) {}  // NOLINT: a mask converts from and to its bits
    operator int() const { return value; }  // NOLINT

    // Whether `layer` is one of the mask's layers (false for a layer outside 0..31).
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < kLayerCount && ((mask >> layer) & 1); }

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed layer or one outside 0..31.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name unnames it); a layer outside 0..31 is logged and ignored.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; a name that names no layer is logged as a warning and skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    template <class... S>
        requires(sizeof...(S) > 0 && (std::is_convertible_v<const S&, std::string_view> && ...))
    static int GetMask(const S&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
