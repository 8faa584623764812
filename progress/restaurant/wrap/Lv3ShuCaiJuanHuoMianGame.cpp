/*
 * Runs the step as a chain of callbacks: every stage adds its listener to the next interaction and
 * then starts it, so control passes from Play through StartIngredient to MianTuanDrag and
 * MianTuanMove. The scene references are looked up when their stage begins. A missing ingredient,
 * stirring game or dough ball logs an error and ends the chain there, without `finEvent`.
 */
#include "progress/restaurant/wrap/Lv3ShuCaiJuanHuoMianGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/mix/MixGame.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3ShuCaiJuanHuoMianGame::Play() { StartIngredient(0); }

void Lv3ShuCaiJuanHuoMianGame::StartIngredient(int i) {
    DragItem* items[] = {mianFen.Get(), shui.Get(), you.Get()};
    DragItem* item = items[i];
    if (!item) {
        engine::Log::Error("Lv3ShuCaiJuanHuoMianGame: ingredient " + std::to_string(i + 1) + " is gone");
        return;
    }
    // The listener goes on before PlayWithAnim, so the end of this drag can't be missed. `i` is
    // captured by value, because this call has returned long before the drag ends.
    item->finEvent.AddListener(engine::Action<>::Owned(this, [this, i] {
        MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, i] {
                               // With three ingredients, 0 leads to 1 and 1 to 2; after 2 the test
                               // 3 < 3 fails and the stirring starts instead. The 0.8 s gap also
                               // separates the last ingredient from the stirring.
                               if (i + 1 < 3) {
                                   StartIngredient(i + 1);
                                   return;
                               }
                               MixGame* mix = mixGame.Get();
                               if (!mix) {
                                   engine::Log::Error("Lv3ShuCaiJuanHuoMianGame: no stirring game");
                                   return;
                               }
                               mix->finEvent.AddListener(engine::Action<>::Method(this, &Lv3ShuCaiJuanHuoMianGame::MianTuanDrag));
                               mix->Play();
                           }));
    }));
    item->PlayWithAnim();
}

void Lv3ShuCaiJuanHuoMianGame::MianTuanDrag() {
    DragItemTrigger1Time* dough = mianTuan.Get();
    if (!dough) {
        engine::Log::Error("Lv3ShuCaiJuanHuoMianGame: no dough ball");
        return;
    }
    dough->triggerEvent.AddListener(engine::Action<>::Method(this, &Lv3ShuCaiJuanHuoMianGame::MianTuanMove));
    dough->Play();
}

void Lv3ShuCaiJuanHuoMianGame::MianTuanMove() {
    if (ItemDisplayAnim* shown = mianTuanDisplay.Get()) shown->Show();
    MySuperInvoke::Run(kBowlDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* bowl = wan.Get()) bowl->Hide();
                           // The dough on the board settles at its node's origin.
                           if (ItemDisplayAnim* shown = mianTuanDisplay.Get())
                               engine::Tweens::LocalMove(shown->transform(), {0, 0, 0}, kSettleTime);
                           // Counted from the same moment as the settling tween, not from its end:
                           // the tween takes 0.5 s, so the dough rests for another 0.5 s before
                           // the step ends.
                           MySuperInvoke::Run(kFinishDelay,
                                              engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
                       }));
}

void Lv3ShuCaiJuanHuoMianGame::Reflect(engine::TypeBuilder<Lv3ShuCaiJuanHuoMianGame>& t) {
    t.Method("Play", &Lv3ShuCaiJuanHuoMianGame::Play)
        .Method("MianTuanDrag", &Lv3ShuCaiJuanHuoMianGame::MianTuanDrag)
        .Method("MianTuanMove", &Lv3ShuCaiJuanHuoMianGame::MianTuanMove);
}
