/*
 * Looks up and edits the layer names held by the current PhysicsWorld, and turns names into bit
 * masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer, which is 3 in a new engine.
    if (name.empty()) return -1;
    const auto& names = PhysicsWorld::Get().layerNames;
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return PhysicsWorld::Get().layerNames[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    PhysicsWorld::Get().layerNames[layer] = std::move(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Warning("LayerMask.GetMask: no layer named '" + std::string(n) + "'");
            continue;
        }
        // The unsigned shift lets layer 31 reach the top bit. "Default" and "UI" at 0 and 5 give 1
        // | 32 = 33.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    // An unknown name warns in the other overload and adds 0 here.
    for (const std::string& n : names) mask |= GetMask({std::string_view(n)});
    return mask;
}

}  // namespace engine
