/*
 * Offers six ingredients in a fixed order, with StartItem calling itself for the next index a gap
 * after each one lands. The last index leads to Finish, which raises finEvent after one more gap.
 */
#include "progress/restaurant/cereal/Lv3ShuiGuoHunHeGame.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "ui/particles/ParticleManager.h"

DragItem* Lv3ShuiGuoHunHeGame::Item(int i) const {
    // The order here is the serving order. kCount must match the number of entries: a larger count
    // would leave null pointers that Item dereferences.
    const engine::Ref<DragItem>* items[kCount] = {&maiPian, &niuNai, &shuGuo, &heTao, &xingRen, &zhiMa};
    return i >= 0 && i < kCount ? items[i]->Get() : nullptr;
}

void Lv3ShuiGuoHunHeGame::StartItem(int i) {
    DragItem* item = Item(i);
    if (!item) {
        engine::Log::Error("Lv3ShuiGuoHunHeGame: ingredient " + std::to_string(i + 1) + " is gone");
        return;
    }
    item->finEvent.AddListener(engine::Action<>::Owned(this, [this, i] {
        // Looked up again by index, since the item may have gone since it was started.
        if (DragItem* done = Item(i)) done->Hide();
        // The gap also follows the last item: i = 5 waits 0.5 s and then calls Finish, as 5 + 1 is
        // not below 6.
        MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, i] {
                               if (i + 1 < kCount)
                                   StartItem(i + 1);
                               else
                                   Finish();
                           }));
    }));
    item->PlayWithShow();
}

void Lv3ShuiGuoHunHeGame::Finish() {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3ShuiGuoHunHeGame::Reflect(engine::TypeBuilder<Lv3ShuiGuoHunHeGame>& t) {
    t.Method("Play", &Lv3ShuiGuoHunHeGame::Play).Method("Finish", &Lv3ShuiGuoHunHeGame::Finish);
}
