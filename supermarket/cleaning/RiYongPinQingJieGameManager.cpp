/*
 * Runs a single goods swap and then closes the station visit. Play subscribes to the swap's end, a
 * timer adds the pause, and Finish tells the own listeners first and the station manager second.
 */
#include "supermarket/cleaning/RiYongPinQingJieGameManager.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "supermarket/cleaning/ShuiGuoQingJieGameManager.h"
#include "supermarket/goods/ReplenishmentGame2.h"

void RiYongPinQingJieGameManager::Play() {
    ReplenishmentGame2* swap = replenishmentGame.Get();
    // Without a swap the visit is finished at once, with no delay, so the station does not wait
    // for an end that cannot come.
    if (!swap) {
        engine::Log::Info("RiYongPinQingJieGameManager: no replenishmentGame");
        Finish();
        return;
    }
    // Subscribed before Play, so a swap that ends during its own Play is still heard.
    swap->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        MySuperInvoke::Run(kFinishDelay, engine::Action<>::Method(this, &RiYongPinQingJieGameManager::Finish));
    }));
    swap->Play();
}

void RiYongPinQingJieGameManager::Finish() {
    finEvent.Invoke();
    cleaning::FinishStation("RiYongPinQingJieGameManager");
}

void RiYongPinQingJieGameManager::Reflect(engine::TypeBuilder<RiYongPinQingJieGameManager>& t) {
    t.Method("Init", &RiYongPinQingJieGameManager::Init)
        .Method("Play", &RiYongPinQingJieGameManager::Play)
        .Method("Finish", &RiYongPinQingJieGameManager::Finish);
}
