/*
 * Takes the dough sheet from the drop into the pan through two equal steaming periods with a flip
 * between them. Control runs from Play to AnimStart, Flip and Finish, carried by the drop and
 * chain events and by fixed delays. The progress bar is just a display: the delays, not the bar,
 * move the step on, so both use `kBakeTime`. The looping sound started in AnimStart is stopped in
 * Finish.
 */
#include "progress/restaurant/wrap/Lv3ShuCaiJuanLaoBingGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

void Lv3ShuCaiJuanLaoBingGame::Play() {
    DragItemTrigger1Time* sheet = dragItem.Get();
    if (!sheet) {
        engine::Log::Error("Lv3ShuCaiJuanLaoBingGame: no dough sheet");
        return;
    }
    // Added before the sheet is played, so the drop can't come before there is a listener. The
    // pancake in the pan appears at once, and the steam follows half a second later.
    sheet->triggerEvent.AddListener(engine::Action<>::Owned(this, [this] {
        if (ItemDisplayAnim* pancake = mianBingInGuo.Get()) pancake->Show();
        MySuperInvoke::Run(kStartDelay, engine::Action<>::Method(this, &Lv3ShuCaiJuanLaoBingGame::AnimStart));
    }));
    sheet->Play();
}

void Lv3ShuCaiJuanLaoBingGame::AnimStart() {
    ParticleManager::Play(zhengQiLiZi.Get());
    MyPlaySound::Play("蒸汽Loop", 0);
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBakeTime);
    // The flip chain isn't played until this time is up, so the flip starts after the first
    // steaming.
    MySuperInvoke::Run(kBakeTime, engine::Action<>::Owned(this, [this] {
                           ArrowOrbitBtn* chain = arrowOrbitBtn.Get();
                           if (!chain) {
                               engine::Log::Error("Lv3ShuCaiJuanLaoBingGame: no flip chain");
                               return;
                           }
                           chain->finishEvent.AddListener(engine::Action<>::Method(this, &Lv3ShuCaiJuanLaoBingGame::Flip));
                           chain->Play();
                       }));
}

void Lv3ShuCaiJuanLaoBingGame::Flip() {
    // The slot tilts to 90 degrees and then back to 0 rather than turning through 180, so it ends
    // in the pose it started from and the picture swap alone makes it look flipped.
    MyUGUI::Rotate(rotateSlot.Get(), {90, 0, 0}, kTurnTime);
    MySuperInvoke::Run(kTurnTime, engine::Action<>::Owned(this, [this] {
                           // Edge-on: the baked side comes up.
                           MyUGUI::FadeImmediate(sheng.Get(), 0);
                           // Both pictures change instantly, in the same callback, because a
                           // gradual fade would still be visible once the slot turns back.
                           MyUGUI::FadeImmediate(shu.Get(), 1);
                           MyUGUI::Rotate(rotateSlot.Get(), {0, 0, 0}, kTurnTime);
                           MySuperInvoke::Run(kTurnTime, engine::Action<>::Owned(this, [this] {
                                                  if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBakeTime);
                                                  // From the end of the chain to Finish takes 0.5 +
                                                  // 0.5 + 3 = 4 s.
                                                  MySuperInvoke::Run(kBakeTime, engine::Action<>::Method(
                                                                                    this, &Lv3ShuCaiJuanLaoBingGame::Finish));
                                              }));
                       }));
}

void Lv3ShuCaiJuanLaoBingGame::Finish() {
    // Without a slot the burst plays at this step's own node, so the success is still shown.
    ParticleManager::SmallSuccess(rotateSlot ? rotateSlot.Get() : transform());
    MyPlaySound::SmallSuccess();
    MyPlaySound::Stop("蒸汽Loop");
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3ShuCaiJuanLaoBingGame::Reflect(engine::TypeBuilder<Lv3ShuCaiJuanLaoBingGame>& t) {
    t.Method("Play", &Lv3ShuCaiJuanLaoBingGame::Play)
        .Method("AnimStart", &Lv3ShuCaiJuanLaoBingGame::AnimStart)
        .Method("Finish", &Lv3ShuCaiJuanLaoBingGame::Finish);
}
