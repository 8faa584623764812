/*
 * Chooses the source of the number anew on each call, the supermarket's purse or the save data,
 * and leaves the comparison, the text and the floating word to coin_counter::Refresh.
 */
#include "supermarket/GoldCoinDisplay.h"

#include "foundation/saves/SaveDataManager.h"
#include "supermarket/CoinCounter.h"
#include "supermarket/state/SupermarketGameManager.h"

void GoldCoinDisplay::UpdateValue(bool anim) {
    const int value =
        useSupermarketPurse ? SupermarketGameManager::Instance()->goldCoin : SaveDataManager::Instance()->golds;
    coin_counter::Refresh("GoldCoinDisplay", valueTxt.Get(), value, anim);
}

void GoldCoinDisplay::Reflect(engine::TypeBuilder<GoldCoinDisplay>& t) {
    t.Method("UpdateValue", &GoldCoinDisplay::UpdateValue)
        .Method("Finish", &GoldCoinDisplay::Finish)
        .Method("Play", &GoldCoinDisplay::Play);
}
