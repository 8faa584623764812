// A stand-alone coin purse over the preference key "Coin" (PlayerSaveDataEx::GetCoin, SetCoin); it
// counts only (GoldCoinManagerOld also shows the coins).
#pragma once

#include "engine/core/GameObject.h"

class GoldCoinManager : public engine::Behaviour {
    ENGINE_COMPONENT(GoldCoinManager, engine::Behaviour)
public:
    GoldCoinManager() = default;
    GoldCoinManager(const GoldCoinManager&) = default;

    static inline engine::Ref<GoldCoinManager> _instance;
    int coinCount = 0;

    // The stored purse, else the first among the loaded objects, else a placed copy of the template
    // "GoldCoinManager" (nullptr, logged, when there is none).
    static GoldCoinManager* Instance();
    void CoinAdd(int value);
    void CoinReduce(int value);
    bool CoinIsEnough(int value) const;
    void CoinIsNotEnough();
    void TestAdd() { CoinAdd(10); }

    static void Reflect(engine::TypeBuilder<GoldCoinManager>& t);

protected:
    void Start() override;
};
