/*
 * Changes the saved coin count and shows the result with text, a spring and sounds. A gain opens
 * the display at once but is saved only after a delay, while a spend is saved immediately. No
 * count is kept here, so each step reads the saved number, and UpdateDisplay has to follow each
 * change for the text to agree with it.
 */
#include "supermarket/coins/GoldCoinManagerOld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/effects/MarkDisplayEffect2.h"
#include "ui/views/ViewItemDisplay.h"

void GoldCoinManagerOld::UpdateDisplay() {
    // The clamp affects the text only: 12000 saved coins show as 9999 and stay 12000.
    if (engine::Text* text = coinCount.Get()) text->SetText(std::to_string(std::clamp(PlayerSaveDataEx::GetCoin(), 0, 9999)));
}

void GoldCoinManagerOld::CoinAdd(int value) {
    ShowDisplay();
    // The scene is searched before Instance is used, so the marks are skipped when no such effect
    // is present; the coins are paid either way.
    if (engine::FindObjectOfType<MarkDisplayEffect2>() && coinCount)
        MarkDisplayEffect2::Instance()->Create(coinCount->transform(), 3);
    // Until this fires CoinIsEnough still sees the old number. The saved count is read when the
    // timer fires, so gains that overlap add up: from 10, a gain of 5 and then one of 3 give 15
    // and then 18.
    MySuperInvoke::Run(kGainDelay, engine::Action<>::Owned(this, [this, value] {
                           MyPlaySound::Play("金币");
                           PlayerSaveDataEx::SetCoin(PlayerSaveDataEx::GetCoin() + value);
                           MyUGUI::Spring(display.Get(), 0.2f);
                           UpdateDisplay();
                       }));
}

void GoldCoinManagerOld::CoinReduce(int value) {
    MyPlaySound::Play("金币");
    // Takes the value without checking the balance, so CoinIsEnough belongs before this call.
    PlayerSaveDataEx::SetCoin(PlayerSaveDataEx::GetCoin() - value);
    MyUGUI::Spring(display.Get(), 0.2f);
    UpdateDisplay();
}

bool GoldCoinManagerOld::CoinIsEnough(int value) const { return PlayerSaveDataEx::GetCoin() >= value; }

void GoldCoinManagerOld::CoinIsNotEnough() {
    MyUGUI::PunchRotation(display.Get());
    MyPlaySound::Play("错误音");
}

void GoldCoinManagerOld::ShowDisplay() {
    // A display that is already showing is left alone, so gains in quick succession do not show it
    // anew.
    if (ViewItemDisplay* v = displayView.Get(); v && !v->isShowing()) v->Show();
}

void GoldCoinManagerOld::HideDisplay() {
    if (ViewItemDisplay* v = displayView.Get()) v->Hide();
}

void GoldCoinManagerOld::Reflect(engine::TypeBuilder<GoldCoinManagerOld>& t) {
    t.Method("UpdateDisplay", &GoldCoinManagerOld::UpdateDisplay)
        .Method("CoinAdd", &GoldCoinManagerOld::CoinAdd)
        .Method("CoinReduce", &GoldCoinManagerOld::CoinReduce)
        .Method("CoinIsNotEnough", &GoldCoinManagerOld::CoinIsNotEnough)
        .Method("ShowDisplay", &GoldCoinManagerOld::ShowDisplay)
        .Method("HideDisplay", &GoldCoinManagerOld::HideDisplay)
        .Method("TestAdd", &GoldCoinManagerOld::TestAdd);
}
