/*
 * Sends a row of items from `startPos` to `endPos` over and over, at constant speed. Start
 * staggers the first runs; afterwards each item's completion calls ItemPlay again without delay,
 * which keeps the spacing.
 */
#include "ui/characters/AnimBG.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void AnimBG::Start() {
    for (auto& item : items)
        if (engine::Transform* t = item.Get()) t->gameObject()->SetActive(false);
    if (!startPos || !endPos) {
        engine::Log::Warning("AnimBG: startPos or endPos is not set on " + gameObject()->name + "; the items stay off");
        return;
    }
    const int n = static_cast<int>(items.size());
    // With `moveTime` 8 and 4 items the delays are 0, 2, 4 and 6. An empty list never reaches the
    // division.
    for (int i = 0; i < n; ++i) ItemPlay(i, moveTime / static_cast<float>(n) * static_cast<float>(i));
}

void AnimBG::ItemPlay(int itemIndex, float delay) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) return;
    engine::Transform* item = items[static_cast<size_t>(itemIndex)].Get();
    engine::Transform* from = startPos.Get();
    engine::Transform* to = endPos.Get();
    if (!item || !from || !to) return;
    // Resized before the reference below is taken, since growing the vector would invalidate it.
    if (runs_.size() < items.size()) runs_.resize(items.size());
    engine::Tween& run = runs_[static_cast<size_t>(itemIndex)];
    run.Kill();
    item->gameObject()->SetActive(true);
    item->SetPosition(from->position());
    engine::Ref<AnimBG> self(this);
    run = engine::Tweens::Move(item, to->position(), moveTime)
              .SetEase(engine::Ease::Linear)
              .SetDelay(delay)
              .OnComplete([self, itemIndex] {
                  if (AnimBG* me = self.Get()) me->ItemPlay(itemIndex, 0);
              });
}
