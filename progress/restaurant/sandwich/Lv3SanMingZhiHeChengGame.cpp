/*
 * Runs the assembly as a chain of stages in which the finish event of one interaction starts the
 * next, from `Play` through `Game2`, `Game3` and `Game4` to `Cut`. No stage counter is kept: the
 * listener registered last decides what comes next. Objects are fetched from their references when
 * a stage begins, and a missing one that the stage depends on logs an error and ends the chain
 * there, so `finEvent` is not raised.
 */
#include "progress/restaurant/sandwich/Lv3SanMingZhiHeChengGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"
#include "ui/display/DisplayComponents.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3SanMingZhiHeChengGame::Play() {
    DragItem* bottle = shaLaJiang.Get();
    if (!bottle) {
        engine::Log::Error("Lv3SanMingZhiHeChengGame: no dressing bottle");
        return;
    }
    // Registered before the bottle starts, so that even an immediate finish would reach `Game2`.
    bottle->finEvent.AddListener(engine::Action<>::Method(this, &Lv3SanMingZhiHeChengGame::Game2));
    bottle->PlayWithAnim();
}

void Lv3SanMingZhiHeChengGame::Game2() {
    ItemDrag2InventoryType2* carry = banYunGame.Get();
    if (!carry) {
        engine::Log::Error("Lv3SanMingZhiHeChengGame: no carrying game");
        return;
    }
    // The carrying game is fetched again inside the callback because that runs much later. Hiding
    // its view is optional; `Game3` follows 0.8 s later either way.
    carry->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        if (ItemDrag2InventoryType2* c = banYunGame.Get())
            if (auto* view = c->gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
        MySuperInvoke::Run(kGame3Delay, engine::Action<>::Method(this, &Lv3SanMingZhiHeChengGame::Game3));
    }));
    carry->Play();
}

void Lv3SanMingZhiHeChengGame::Game3() {
    DragItem* slice = tuSi2.Get();
    if (!slice) {
        engine::Log::Error("Lv3SanMingZhiHeChengGame: no second slice");
        return;
    }
    slice->finEvent.AddListener(engine::Action<>::Method(this, &Lv3SanMingZhiHeChengGame::Game4));
    slice->PlayWithShow();
}

void Lv3SanMingZhiHeChengGame::Game4() {
    DragItemWithArrowBtn* knife = dao.Get();
    // A missing knife also gives a null chain, so the one test below covers both.
    ArrowOrbitBtn* chain = knife ? knife->btn.Get() : nullptr;
    if (!chain) {
        engine::Log::Error("Lv3SanMingZhiHeChengGame: no knife or no chain");
        return;
    }
    // The cut hangs on the end of the knife's chain, not on the knife's own `finEvent`.
    chain->finishEvent.AddListener(engine::Action<>::Method(this, &Lv3SanMingZhiHeChengGame::Cut));
    knife->PlayWithShow();
}

void Lv3SanMingZhiHeChengGame::Cut() {
    DragItemWithArrowBtn* knife = dao.Get();
    if (!knife) {
        engine::Log::Error("Lv3SanMingZhiHeChengGame: the knife is gone");
        return;
    }
    knife->ActionStart();
    if (Lv3QieMianBaoAnim* cut = qieFanQieAnim.Get()) cut->Play();
    // Each timer starts inside the callback of the one before, so the delays add up: the look
    // changes at 0.5 s, the burst comes at 1.3 s and `finEvent` at 2.1 s. The cutting animation is
    // not waited for; changing its length means adjusting `kCutLook`.
    MySuperInvoke::Run(kCutLook, engine::Action<>::Owned(this, [this] {
                           // Both fades are immediate and share one callback, so the uncut and cut
                           // looks swap without a blend.
                           MyUGUI::FadeImmediate(qieQian.Get(), 0);
                           MyUGUI::FadeImmediate(qieHou.Get(), 1);
                           if (ScaleController* z = scaleController1.Get()) z->ToZoom();
                           if (ScaleController* z = scaleController2.Get()) z->ToZoom();
                           MySuperInvoke::Run(kBurstDelay, engine::Action<>::Owned(this, [this] {
                                                  ParticleManager::BigSuccess();
                                                  MyPlaySound::SmallSuccess();
                                                  MySuperInvoke::Run(kFinDelay, engine::Action<>::Owned(this, [this] {
                                                                         finEvent.Invoke();
                                                                     }));
                                              }));
                       }));
}

// `Finish` comes from the base class. `Cut` is not registered, as it is reached through the
// listener set in `Game4`.
void Lv3SanMingZhiHeChengGame::Reflect(engine::TypeBuilder<Lv3SanMingZhiHeChengGame>& t) {
    t.Method("Play", &Lv3SanMingZhiHeChengGame::Play)
        .Method("Game2", &Lv3SanMingZhiHeChengGame::Game2)
        .Method("Game3", &Lv3SanMingZhiHeChengGame::Game3)
        .Method("Game4", &Lv3SanMingZhiHeChengGame::Game4)
        .Method("Finish", &Lv3SanMingZhiHeChengGame::Finish);
}
