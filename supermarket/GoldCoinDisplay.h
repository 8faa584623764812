// The coin counter of a scene: its number text shows `golds` of the save-data manager, which
// asks it to refresh after every change (see supermarket/CoinCounter.h for the refresh). With
// `useSupermarketPurse` (the supermarket's scenes) it shows the supermarket's purse `goldCoin`.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"

class GoldCoinDisplay : public Singleton<GoldCoinDisplay> {
    ENGINE_COMPONENT(GoldCoinDisplay, Singleton<GoldCoinDisplay>)
public:
    GoldCoinDisplay() = default;
    GoldCoinDisplay(const GoldCoinDisplay&) = default;

    engine::Ref<engine::Text> valueTxt;  // holds a whole number
    bool useSupermarketPurse = false;
    engine::Event<> finEvent;

    // Shows the purse; with anim a word "+N" or "-N" floats up.
    void UpdateValue(bool anim);
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<GoldCoinDisplay>& t);
};
