/*
 * Drives the oven's pictures, buttons, sounds and events. The door is two pictures faded against
 * each other, and its buttons are wired once in Start, whereas the start button gets its action
 * anew at each stand-by call. A press hides the button, changes the state and raises an event
 * last, to which the owner replies with the next offer. `working_` and `workRun_` tie the delayed
 * hum to the StartWork call that asked for it.
 */
#include "minigames/oven/KaoXiangCtrl.h"

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/particles/ParticleManager.h"

namespace {
void SetShown(engine::Button* button, bool shown) { GameObjectTools::SetActive(button, shown); }
}  // namespace

void KaoXiangCtrl::Start() {
    Init();
    if (engine::Button* b = openBtn.Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [this] { DoorOpen(true); }));
    if (engine::Button* b = closeBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this] { DoorOpen(false); }));
    // Nothing can be pressed until it is offered. The owner must make its offers after Start has
    // run, or they are hidden again here.
    SetShown(startBtn.Get(), false);
    SetShown(openBtn.Get(), false);
    SetShown(closeBtn.Get(), false);
    GameObjectTools::SetActive(guang.Get(), false);
}

// Sets both pictures without a transition: with defClose true the open door gets alpha 0 and the
// closed one 1. Buttons and the working state are not touched.
void KaoXiangCtrl::Init() {
    MyUGUI::Fade(menOpen.Get(), defClose ? 0 : 1, 0);
    MyUGUI::Fade(menClose.Get(), defClose ? 1 : 0, 0);
}

void KaoXiangCtrl::DoorOpen(bool open) {
    MyUGUI::Fade(menOpen.Get(), open ? 1 : 0, kDoorTime);
    MyUGUI::Fade(menClose.Get(), open ? 0 : 1, kDoorTime);
    if (open && isOpenWithEffect) ParticleManager::Play(effectWhenOpen.Get());
    MyPlaySound::Play("冰箱门", 0);
    // Hidden first, so that the listener may offer the next button at once.
    SetShown(openBtn.Get(), false);
    SetShown(closeBtn.Get(), false);
    // Raised without waiting for the 0.25 s fade, and without telling the direction, so the
    // listener has to know which move it offered.
    doorChangeEvent.Invoke();
}

void KaoXiangCtrl::StandByOpen() {
    // Resets the choice of an earlier StandByOpenWithEffect, which would otherwise last into this
    // opening.
    isOpenWithEffect = false;
    SetShown(openBtn.Get(), true);
}

void KaoXiangCtrl::StandByOpenWithEffect() {
    isOpenWithEffect = true;
    SetShown(openBtn.Get(), true);
}

void KaoXiangCtrl::StandByClose() { SetShown(closeBtn.Get(), true); }

// One button serves for both starting and stopping: ChangeListener swaps its action, so a press
// does what was offered last. Without a button the call does nothing, and the owner has to call
// StartWork itself.
void KaoXiangCtrl::StandbyStartWork() {
    engine::Button* b = startBtn.Get();
    if (!b) return;
    SetShown(b, true);
    MethodExtensionForVextaEvent::ChangeListener(b->onClick, engine::Action<>::Method(this, &KaoXiangCtrl::StartWork));
}

void KaoXiangCtrl::StandbyStopWork() {
    engine::Button* b = startBtn.Get();
    if (!b) return;
    SetShown(b, true);
    MethodExtensionForVextaEvent::ChangeListener(b->onClick, engine::Action<>::Method(this, &KaoXiangCtrl::StopWork));
}

void KaoXiangCtrl::StartWork() {
    SetShown(startBtn.Get(), false);
    MyPlaySound::Play("烤箱开关", 0);
    working_ = true;
    // Numbers this start for the delayed hum. If the oven is stopped and started again within 0.25
    // s, the first call finds `working_` true but run 1 against workRun_ 2 and stays silent, so
    // the loop starts once.
    const int run = ++workRun_;
    MySuperInvoke::Run(kLoopDelay, engine::Action<>::Owned(this, [this, run] {
                           if (working_ && run == workRun_) MyPlaySound::Play("烤箱运行Loop", 0);
                       }));
    ParticleManager::Play(liZi.Get());
    GameObjectTools::SetActive(guang.Get(), true);
    // Raised last, with the button already hidden, so the listener can call StandbyStopWork at
    // once and the button stays visible.
    startWorkEvent.Invoke();
}

void KaoXiangCtrl::StopWork() {
    SetShown(startBtn.Get(), false);
    MyPlaySound::Play("烤箱开关", 0);
    working_ = false;  // a loop start still pending is dropped
    GameObjectTools::SetActive(guang.Get(), false);
    MyPlaySound::Stop("烤箱运行Loop");
    if (engine::ParticleSystem* p = liZi.Get()) p->Stop();
    stopWorkEvent.Invoke();
}

void KaoXiangCtrl::Reflect(engine::TypeBuilder<KaoXiangCtrl>& t) {
    t.Method("Init", &KaoXiangCtrl::Init)
        .Method("DoorOpen", &KaoXiangCtrl::DoorOpen)
        .Method("StandByOpen", &KaoXiangCtrl::StandByOpen)
        .Method("StandByOpenWithEffect", &KaoXiangCtrl::StandByOpenWithEffect)
        .Method("StandByClose", &KaoXiangCtrl::StandByClose)
        .Method("StandbyStartWork", &KaoXiangCtrl::StandbyStartWork)
        .Method("StandbyStopWork", &KaoXiangCtrl::StandbyStopWork)
        .Method("StartWork", &KaoXiangCtrl::StartWork)
        .Method("StopWork", &KaoXiangCtrl::StopWork)
        .Method("Finish", &KaoXiangCtrl::Finish)
        .Method("Play", &KaoXiangCtrl::Play);
}
