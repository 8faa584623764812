/*
 * Writes the price handed in by the hall as plain digits onto the button's text; without a text
 * nothing happens.
 */
#include "supermarket/hall/LvUpBtnCtrl.h"

#include "engine/ui/Text.h"

void LvUpBtnCtrl::SetSpendGoldConin(int value) {
    if (engine::Text* text = spendGoldCoinTxt.Get()) text->SetText(std::to_string(value));
}

void LvUpBtnCtrl::Reflect(engine::TypeBuilder<LvUpBtnCtrl>& t) {
    t.Method("SetSpendGoldConin", &LvUpBtnCtrl::SetSpendGoldConin)
        .Method("Finish", &LvUpBtnCtrl::Finish)
        .Method("Play", &LvUpBtnCtrl::Play);
}
