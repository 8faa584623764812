// Object-level helpers in the engine's spelling: destroy, keep across loads, copy, find by type.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Object-level helpers in the engine's spelling.
inline void Destroy(Object* o, float delay = 0) {
    if (o) Engine::Get().Destroy(o, delay);
}
inline void DestroyImmediate(Object* o) {
    if (o) Engine::Get().DestroyImmediate(o);
}
inline void DontDestroyOnLoad(GameObject* g) {
    if (g) Engine::Get().DontDestroyOnLoad(g);
}
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false) {
    return original ? Engine::Get().Instantiate(original, parent, worldPositionStays) : nullptr;
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Get().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
