// The older stand-alone coin purse over the preference key "Coin": it shows the coins (clamped to
// 0..9999) and lets three reward marks fly into its text on a gain, paid 2 s later.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

namespace engine {
class Text;
}
class ViewItemDisplay;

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
