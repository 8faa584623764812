// The price shown on a shelf's upgrade button (10 for level 2, 20 for level 3).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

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
