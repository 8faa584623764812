/*
 * Keeps two lists of handles free of duplicates and in order of arrival; each add or remove also
 * sweeps the empty handles out of the list it touches.
 */
#include "engine/ui/UIRegistry.h"

#include <algorithm>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    // An item already listed keeps its place, so adding it again changes neither order nor length.
    for (auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}
}  // namespace

void UIRegistry::AddCamera(Camera* c) { AddUnique(cameras_, c); }
void UIRegistry::RemoveCamera(Camera* c) { RemoveItem(cameras_, c); }
void UIRegistry::AddCanvas(Canvas* c) { AddUnique(canvases_, c); }
void UIRegistry::RemoveCanvas(Canvas* c) { RemoveItem(canvases_, c); }

}  // namespace engine
