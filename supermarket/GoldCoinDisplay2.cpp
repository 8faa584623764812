/*
 * Reads the diamond count on each call and passes it to coin_counter::Refresh, with its own name
 * so that log lines tell the two counters apart.
 */
#include "supermarket/GoldCoinDisplay2.h"

#include "foundation/saves/SaveDataManager.h"
#include "supermarket/CoinCounter.h"

void GoldCoinDisplay2::UpdateValue(bool anim) {
    coin_counter::Refresh("GoldCoinDisplay2", valueTxt.Get(), SaveDataManager::Instance()->diamondNum, anim);
}

void GoldCoinDisplay2::Reflect(engine::TypeBuilder<GoldCoinDisplay2>& t) {
    t.Method("UpdateValue", &GoldCoinDisplay2::UpdateValue)
        .Method("Finish", &GoldCoinDisplay2::Finish)
        .Method("Play", &GoldCoinDisplay2::Play);
}
