/*
 * Turns the show and hide calls a hand receives into alpha changes of its pictures, gradual in
 * ItemCarryHand and immediate in ItemCarryHand2.
 */
#include "interaction/containers/ItemCarryHand.h"

#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void ItemCarryHand::Start() { MyUGUI::FadeImmediate(DisplayGoods.Get(), 0); }

void ItemCarryHand::ShowItem() { MyUGUI::Fade(DisplayGoods.Get(), 1, kFadeSeconds); }

void ItemCarryHand::HideItem() { MyUGUI::Fade(DisplayGoods.Get(), 0, kFadeSeconds); }

// Both methods are virtual, so a call through these pointers on an ItemCarryHand2 runs its
// overrides.
void ItemCarryHand::Reflect(engine::TypeBuilder<ItemCarryHand>& t) {
    t.Method("ShowItem", &ItemCarryHand::ShowItem).Method("HideItem", &ItemCarryHand::HideItem);
}

// The base Start is not called, so DisplayGoods keeps the alpha it has.
void ItemCarryHand2::Start() { HideItem(); }

void ItemCarryHand2::ShowItem() {
    MyUGUI::FadeImmediate(touchDisplay.Get(), 1);
    MyUGUI::FadeImmediate(cancelDisplay.Get(), 0);
}

void ItemCarryHand2::HideItem() {
    MyUGUI::FadeImmediate(touchDisplay.Get(), 0);
    MyUGUI::FadeImmediate(cancelDisplay.Get(), 1);
}
