/*
 * Takes the boiling step from the ingredients to the scooping. StartItem chains the three drags
 * through their finEvents, ZhuStart then waits out the boil and offers the scooping, and Finish
 * closes the step. A missing ingredient or scooping game is logged and halts the chain, while the
 * clock and the views can be absent.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuZhuGame.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/drag/DragItem.h"
#include "minigames/clock/ClockCtrl.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

// i must be 0 to 2, as it indexes the array directly. Each drop starts the next item: 0 leads to
// 1, 1 to 2, and at 2 the test 3 < 3 fails, so the boiling begins.
void Lv3SanWenYuZhuGame::StartItem(int i) {
    DragItem* items[] = {dragItem1.Get(), dragItem2.Get(), dragItem3.Get()};
    DragItem* item = items[i];
    if (!item) {
        engine::Log::Error("Lv3SanWenYuZhuGame: ingredient " + std::to_string(i + 1) + " is gone");
        return;
    }
    item->finEvent.AddListener(engine::Action<>::Owned(this, [this, i] {
        if (i + 1 < 3)
            StartItem(i + 1);
        else
            ZhuStart();
    }));
    item->PlayWithAnim();
}

void Lv3SanWenYuZhuGame::ZhuStart() {
    if (ClockCtrl* clock = clockCtrl.Get()) {
        // Set before Play so that the clock starts with the same length as the step's own timer.
        clock->duration = kBoilTime;
        clock->Play();
    } else {
        engine::Log::Error("Lv3SanWenYuZhuGame: no clock, boiling without it");
    }
    MySuperInvoke::Run(kBoilTime, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* bowl = wan.Get()) bowl->Show();
                           if (ViewItemDisplay* ladle = shaoZi.Get()) ladle->Show();
                           // Nested in the boil timer, so the scooping is offered 3.0 + 0.5 = 3.5
                           // s after ZhuStart.
                           MySuperInvoke::Run(kScoopDelay, engine::Action<>::Owned(this, [this] {
                                                  ItemDrag2InventoryType2* scoop = laoGame.Get();
                                                  if (!scoop) {
                                                      engine::Log::Error("Lv3SanWenYuZhuGame: no scooping game");
                                                      return;
                                                  }
                                                  scoop->finEvent.AddListener(
                                                      engine::Action<>::Method(this, &Lv3SanWenYuZhuGame::Finish));
                                                  scoop->Play();
                                              }));
                       }));
}

void Lv3SanWenYuZhuGame::Finish() {
    // The burst appears at the bowl, or at this step's own transform when there is no bowl.
    ParticleManager::SmallSuccess(wan ? wan->transform() : transform());
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] {
                           // The pot is told to hide before finEvent, so listeners that move on to
                           // the next step run after it.
                           if (ViewItemDisplay* pot = guoView.Get()) pot->Hide();
                           finEvent.Invoke();
                       }));
}

void Lv3SanWenYuZhuGame::Reflect(engine::TypeBuilder<Lv3SanWenYuZhuGame>& t) {
    t.Method("Play", &Lv3SanWenYuZhuGame::Play)
        .Method("ZhuStart", &Lv3SanWenYuZhuGame::ZhuStart)
        .Method("Finish", &Lv3SanWenYuZhuGame::Finish);
}
