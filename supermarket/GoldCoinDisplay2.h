// The diamond counter of a scene: its number text shows `diamondNum` of the save-data manager, which
// asks it to refresh after every change (see supermarket/CoinCounter.h for the refresh).
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"

class GoldCoinDisplay2 : public Singleton<GoldCoinDisplay2> {
    ENGINE_COMPONENT(GoldCoinDisplay2, Singleton<GoldCoinDisplay2>)
public:
    GoldCoinDisplay2() = default;
    GoldCoinDisplay2(const GoldCoinDisplay2&) = default;

    engine::Ref<engine::Text> valueTxt;  // holds a whole number
    engine::Event<> finEvent;

    // Shows `diamondNum` of SaveDataManager::Instance(); with anim a word "+N" or "-N" floats up.
    void UpdateValue(bool anim);
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<GoldCoinDisplay2>& t);
};
