/*
 * Keeps a coin count in the player's save data and plays a sound on each change. The saved number
 * is the one that counts: changes and checks read it afresh, and coinCount is only a copy taken at
 * Start and after each change made here.
 */
#include "supermarket/coins/GoldCoinManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/effects/MarkDisplayEffect2.h"
#include "ui/views/ViewItemDisplay.h"

GoldCoinManager* GoldCoinManager::Instance() {
    if (GoldCoinManager* live = _instance.Get()) return live;
    GoldCoinManager* found = engine::FindObjectOfType<GoldCoinManager>();
    if (!found)
        if (engine::GameObject* copy = engine::Instantiate(engine::Resources::Load("GoldCoinManager")))
            found = copy->GetComponent<GoldCoinManager>();
    if (!found) engine::Log::Warning("GoldCoinManager: no template \"GoldCoinManager\" with a purse");
    // A failed search stores null, so the next call searches and tries the template again.
    _instance = found;
    return found;
}

void GoldCoinManager::Start() { coinCount = PlayerSaveDataEx::GetCoin(); }

void GoldCoinManager::CoinAdd(int value) {
    MyPlaySound::Play("金币");
    // Starts from the saved number rather than coinCount, so coins changed elsewhere, as by
    // GoldCoinManagerOld, are not lost.
    coinCount = PlayerSaveDataEx::GetCoin() + value;
    PlayerSaveDataEx::SetCoin(coinCount);
}

void GoldCoinManager::CoinReduce(int value) {
    MyPlaySound::Play("金币");
    // There is no lower limit here: with 3 coins saved, a value of 5 passes -2 to SetCoin. Callers
    // should ask CoinIsEnough first.
    coinCount = PlayerSaveDataEx::GetCoin() - value;
    PlayerSaveDataEx::SetCoin(coinCount);
}

bool GoldCoinManager::CoinIsEnough(int value) const { return PlayerSaveDataEx::GetCoin() >= value; }

void GoldCoinManager::CoinIsNotEnough() { MyPlaySound::Play("错误音"); }

void GoldCoinManager::Reflect(engine::TypeBuilder<GoldCoinManager>& t) {
    t.Method("CoinAdd", &GoldCoinManager::CoinAdd)
        .Method("CoinReduce", &GoldCoinManager::CoinReduce)
        .Method("CoinIsNotEnough", &GoldCoinManager::CoinIsNotEnough)
        .Method("TestAdd", &GoldCoinManager::TestAdd);
}
