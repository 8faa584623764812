/*
 * Cooks the shrimp in a sequence of drags and timers: the raw plate's drop calls `Cook`, a timer
 * leads to `Cooked`, and the pan's drop leads to `Finish`. The plate and the pan are required, and
 * without either an error is logged and the step does not end. The wobble, the bar and the clean
 * plate are optional.
 */
#include "progress/restaurant/shrimp/Lv3XiaRenGame1.h"

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3XiaRenGame1::Play() {
    DragItem* plate = shengPanZi.Get();
    if (!plate) {
        engine::Log::Error("Lv3XiaRenGame1: no plate of raw shrimp");
        return;
    }
    plate->finEvent.AddListener(engine::Action<>::Method(this, &Lv3XiaRenGame1::Cook));
    plate->PlayWithShow();
}

// The bar, the two fades and the timer share `kCookTime`, so the raw shrimp are gone and the
// cooked ones fully shown when `Cooked` runs. The wobble has no end time here and runs until
// `Cooked` stops it.
void Lv3XiaRenGame1::Cook() {
    if (UIMoveAnim* wobble = moveAnim.Get()) wobble->Play();
    if (DragItem* plate = shengPanZi.Get()) plate->Hide();
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kCookTime);
    MyUGUI::Fade(sheng.Get(), 0, kCookTime);
    MyUGUI::Fade(shu.Get(), 1, kCookTime);
    MyPlaySound::Play("锅热菜", 0);
    MySuperInvoke::Run(kCookTime, engine::Action<>::Method(this, &Lv3XiaRenGame1::Cooked));
}

void Lv3XiaRenGame1::Cooked() {
    if (UIMoveAnim* wobble = moveAnim.Get()) wobble->Stop();
    if (ViewItemDisplay* plate = shuPanZi.Get()) plate->Show();
    // Gives the clean plate 0.5 s to appear before the pan is offered; the pan is looked up only
    // then.
    MySuperInvoke::Run(kPanDelay, engine::Action<>::Owned(this, [this] {
                           DragItem* pan = guo.Get();
                           if (!pan) {
                               engine::Log::Error("Lv3XiaRenGame1: no pan");
                               return;
                           }
                           pan->finEvent.AddListener(engine::Action<>::Method(this, &Lv3XiaRenGame1::Finish));
                           pan->Play();
                       }));
}

// Holds the result on screen for a moment before the recipe is told that the step is over.
void Lv3XiaRenGame1::Finish() {
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3XiaRenGame1::Reflect(engine::TypeBuilder<Lv3XiaRenGame1>& t) {
    t.Method("Play", &Lv3XiaRenGame1::Play).Method("Finish", &Lv3XiaRenGame1::Finish);
}
