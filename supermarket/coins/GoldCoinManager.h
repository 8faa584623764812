// Two stand-alone coin purses over the preference key "Coin" (PlayerSaveDataEx::GetCoin, SetCoin).
// GoldCoinManager counts only; GoldCoinManagerOld also shows the coins, with reward marks flying
// into its text on a gain.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

namespace engine {
class Text;
}
class ViewItemDisplay;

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

class GoldCoinManagerOld : public Singleton<GoldCoinManagerOld> {
    ENGINE_COMPONENT(GoldCoinManagerOld, Singleton<GoldCoinManagerOld>)
public:
    GoldCoinManagerOld() = default;
    GoldCoinManagerOld(const GoldCoinManagerOld&) = default;

    static constexpr float kGainDelay = 2.0f;

    engine::Ref<engine::Transform> display;
    engine::Ref<engine::Text> coinCount;
    engine::Ref<ViewItemDisplay> displayView;

    // The text shows the stored coins clamped to 0..9999.
    void UpdateDisplay();
    void CoinAdd(int value);
    void CoinReduce(int value);
    bool CoinIsEnough(int value) const;
    void CoinIsNotEnough();
    void ShowDisplay();
    void HideDisplay();
    void TestAdd() { CoinAdd(1); }

    static void Reflect(engine::TypeBuilder<GoldCoinManagerOld>& t);

protected:
    void Start() override { UpdateDisplay(); }
};
