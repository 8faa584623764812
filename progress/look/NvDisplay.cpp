/*
 * Picks one look at scene start and switches the others off; the choice is not refreshed later in
 * the visit.
 */
#include "progress/look/NvDisplay.h"

#include "progress/player/TotalGameManager.h"

void NvDisplay::Start() {
    if (displayArray.empty())
        for (engine::Transform* c : transform()->Children()) displayArray.emplace_back(c);
    const TotalGameManager* manager = TotalGameManager::Instance();
    // Without a manager the look of level 1 is used. An empty element keeps its index.
    shown_ = manager ? manager->GetNvDisplayIndex() : TotalGameManager::NvDisplayIndexOf(1);
    for (size_t i = 0; i < displayArray.size(); ++i)
        if (engine::Transform* t = displayArray[i].Get()) t->gameObject()->SetActive(static_cast<int>(i) == shown_);
}

void NvDisplay::Reflect(engine::TypeBuilder<NvDisplay>& t) {
    t.Method("Play", &NvDisplay::Play);
    t.Method("Finish", &NvDisplay::Finish);
}
