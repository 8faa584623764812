/*
 * Start sets the idle look and the stay, Play runs the swap and then the pour, and Finish is a
 * separate step that Play does not call: finMsg and finEvent go out only when something else calls
 * it.
 */
#include "progress/kitchen/DaoLiZi.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "progress/kitchen/KitchenPour.h"
#include "ui/particles/ParticleManager.h"

void DaoLiZi::Start() {
    if (engine::ParticleSystem* p = OutsideParticle.Get()) p->gameObject()->SetActive(false);
    engine::Transform* idle = InsideIdleImage.Get();
    engine::Transform* pouring = InsidePouringImage.Get();
    // One picture may serve in both fields. It then takes the idle branch and stays visible, where
    // the pair of calls would end by hiding it.
    if (idle && pouring && idle != pouring) {
        MyUGUI::FadeImmediate(idle, 1);
        MyUGUI::FadeImmediate(pouring, 0);
    } else if (idle) {
        MyUGUI::FadeImmediate(idle, 1);
    } else if (pouring) {
        MyUGUI::FadeImmediate(pouring, 0);
    }
    if (ItemFlyInOut* flyIn = kitchen::FlyInAbove(this))
        flyIn->PlayingTime = pourTotalTime;
    else
        engine::Log::Warning("missing ItemFlyInOut");
}

void DaoLiZi::Play() {
    MyPlaySound::Play(soundName, 0);
    if (engine::ParticleSystem* p = OutsideParticle.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    MyUGUI::Fade(InsideIdleImage.Get(), 0, kSwapTime);
    MyUGUI::Fade(InsidePouringImage.Get(), 1, kSwapTime);
    // Waiting for the swap keeps the two fades of the pouring picture from overlapping.
    MySuperInvoke::Run(kSwapTime, engine::Action<>::Owned(this, [this] {
                           // AlphaChange is the amount lost, not the final alpha: 0.3 ends at 0.7,
                           // and the default 1 ends fully transparent.
                           MyUGUI::Fade(InsidePouringImage.Get(), 1 - AlphaChange, pourTotalTime);
                           startMsg.SendMessage();
                           startEvent.Invoke();
                           ParticleManager::SmallSuccess(showItem.Get(), true, true);
                           MyUGUI::Fade(hideItem.Get(), 0, kSwapTime);
                       }));
}

void DaoLiZi::Finish() {
    finMsg.SendMessage();
    finEvent.Invoke();
}

void DaoLiZi::Reflect(engine::TypeBuilder<DaoLiZi>& t) {
    t.Method("Play", &DaoLiZi::Play).Method("Finish", &DaoLiZi::Finish);
}
