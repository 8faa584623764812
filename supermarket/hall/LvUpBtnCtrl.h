// Upgrade buttons and views of the shelves: the price on a shelf's upgrade button, the confirmation
// dialog that charges the diamonds, and the station scene's goods and locks by shelf level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

// The price shown on a shelf's upgrade button.
class LvUpBtnCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(LvUpBtnCtrl, engine::Behaviour)
public:
    LvUpBtnCtrl() = default;
    LvUpBtnCtrl(const LvUpBtnCtrl&) = default;

    engine::Ref<engine::Text> spendGoldCoinTxt;
    engine::Event<> finEvent;

    void SetSpendGoldConin(int value);
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<LvUpBtnCtrl>& t);
};

// A station scene's goods of the shelf's levels: level 2's goods show from level 1, level 3's from
// level 2; their locks show otherwise. The first level is always open.
class GoodsLockDisplayCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(GoodsLockDisplayCtrl, engine::Behaviour)
public:
    GoodsLockDisplayCtrl() = default;
    GoodsLockDisplayCtrl(const GoodsLockDisplayCtrl&) = default;

    std::string key;
    std::vector<engine::Ref<engine::GameObject>> lv1GOs, lv2GOs, lv3GOs;
    std::vector<engine::Ref<engine::GameObject>> lock1s, lock2s, lock3s;
    engine::Event<> finEvent;

    void Init();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<GoodsLockDisplayCtrl>& t);
};
