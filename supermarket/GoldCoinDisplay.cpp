#include "supermarket/GoldCoinDisplay.h"

#include "foundation/saves/SaveDataManager.h"
#include "supermarket/CoinCounter.h"

void GoldCoinDisplay::UpdateValue(bool anim) {
    coin_counter::Refresh("GoldCoinDisplay", valueTxt.Get(), SaveDataManager::Instance()->golds, anim);
}

void GoldCoinDisplay::Reflect(engine::TypeBuilder<GoldCoinDisplay>& t) {
    t.Method("UpdateValue", &GoldCoinDisplay::UpdateValue)
        .Method("Finish", &GoldCoinDisplay::Finish)
        .Method("Play", &GoldCoinDisplay::Play);
}
