/*
 * Cycles visibility through group alpha: Start fills an empty list from the children and shows the
 * first, then ShowNext hides the current element, shows the following one and schedules itself
 * again.
 */
#include "minigames/props/LoopDisplayItem.h"

#include "engine/ui/CanvasGroup.h"

namespace {
void SetAlpha(engine::Transform* t, float a) {
    if (!t) return;
    auto* g = t->gameObject()->GetComponent<engine::CanvasGroup>();
    if (!g) g = t->gameObject()->AddComponent<engine::CanvasGroup>();
    g->SetAlpha(a);
}
}  // namespace

void LoopDisplayItem::Start() {
    if (tranArray.empty())
        for (engine::Transform* c : transform()->Children()) tranArray.emplace_back(c);
    for (size_t i = 0; i < tranArray.size(); ++i) SetAlpha(tranArray[i].Get(), i == 0 ? 1.0f : 0.0f);
    currentIndex = 0;
    ShowNext();
}

void LoopDisplayItem::ShowNext() {
    if (tranArray.empty()) return;
    const int n = static_cast<int>(tranArray.size());
    // Brings a public index of any value into range: with 3 elements, -1 becomes 2 and 4 becomes
    // 1.
    currentIndex = ((currentIndex % n) + n) % n;
    SetAlpha(tranArray[static_cast<size_t>(currentIndex)].Get(), 0);
    currentIndex = (currentIndex + 1) % n;
    SetAlpha(tranArray[static_cast<size_t>(currentIndex)].Get(), 1);
    Invoke("ShowNext", time);
}

// Invoke looks ShowNext up by this name.
void LoopDisplayItem::Reflect(engine::TypeBuilder<LoopDisplayItem>& t) { t.Method("ShowNext", &LoopDisplayItem::ShowNext); }
