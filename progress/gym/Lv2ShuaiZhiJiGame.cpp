/*
 * Turns the pace of tapping into a value from 0 to 1, and a full value into points. A tap only
 * appends its time to clickTimeList; Update drops the old times, lets ShakeAnim work out value
 * from those left, and scores while it is full. Play opens the round and schedules Check, which
 * ends it through Victory or Failure. Both clear isPlaying, without which Update does nothing.
 */
#include "progress/gym/Lv2ShuaiZhiJiGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/progress/ProgressBar2.h"

void Lv2ShuaiZhiJiGame::Reflect(engine::TypeBuilder<Lv2ShuaiZhiJiGame>& t) {
    t.Method("Play", &Lv2ShuaiZhiJiGame::Play)
        .Method("Click1Time", &Lv2ShuaiZhiJiGame::Click1Time)
        .Method("ShakeAnim", &Lv2ShuaiZhiJiGame::ShakeAnim)
        .Method("AddScore", &Lv2ShuaiZhiJiGame::AddScore)
        .Method("Check", &Lv2ShuaiZhiJiGame::Check)
        .Method("Victory", &Lv2ShuaiZhiJiGame::Victory)
        .Method("Failure", &Lv2ShuaiZhiJiGame::Failure);
}

void Lv2ShuaiZhiJiGame::Start() {
    clickTimeList.reserve(64);
    if (engine::Button* b = btn.Get()) {
        // The button stays faded out until Play brings it in.
        MyUGUI::FadeWithRay(b, 0, 0);
        b->onClick.AddListener(engine::Action<>::Method(this, &Lv2ShuaiZhiJiGame::Click1Time));
    }
}

void Lv2ShuaiZhiJiGame::Play() {
    isPlaying = true;
    MyUGUI::FadeWithRay(btn.Get(), 1, 0.5f);
    for (ProgressBar2* bar : {progressBar.Get(), progressBar2.Get()})
        if (bar) bar->ShowWithZero();
    gym::StartClock(clockCtrl.Get(), kTime);
    MySuperInvoke::Run(kTime, engine::Action<>::Method(this, &Lv2ShuaiZhiJiGame::Check));
}

void Lv2ShuaiZhiJiGame::Click1Time() { clickTimeList.push_back(engine::Time::time()); }

void Lv2ShuaiZhiJiGame::Update() {
    if (!isPlaying) return;
    if (engine::Input::GetKeyDown("W")) Click1Time();
    const float now = engine::Time::time();
    // Times are appended in order, so the first one still in the window marks the end of the stale
    // part. With a window of 2 s, at 10 s a tap from 7.9 s is dropped and one from 8 s is kept.
    auto kept = std::find_if(clickTimeList.begin(), clickTimeList.end(), [&](float t) { return !(now > t + clickDurationTime); });
    clickTimeList.erase(clickTimeList.begin(), kept);
    // During play value is refreshed only here, so it can trail the tap list by about 0.1 s.
    if (LimitExec::Instance()->IsUsable("ShakeAnim", 0.1f, this)) {
        ShakeAnim();
        if (ProgressBar2* bar = progressBar2.Get()) bar->UpdateValue(value, 0.2f);
    }
    if (value >= 1) {
        if (LimitExec::Instance()->IsUsable("AddScore", 1.0f, this)) {
            AddScore();
            MyPlaySound::Play("甩脂机");
        }
        gym::SetActive(han, true);
    } else {
        gym::SetActive(han, false);
    }
}

void Lv2ShuaiZhiJiGame::ShakeAnim() {
    // The count becomes a float before the division, which would otherwise drop the fraction: 4
    // taps give 4 * 5 / 50 = 0.4, ten give 1, and more are clamped to 1.
    value = std::clamp(static_cast<float>(clickTimeList.size()) * 5 / 50, 0.0f, 1.0f);
    // A value of 0.4 gives a vibrato of 20 and a strength of 4. With no recent taps it is 0 and no
    // shake is started.
    const int vibrato = static_cast<int>(std::lround(value * 50));
    if (engine::Transform* node = display.Get(); node && vibrato > 0)
        engine::Tweens::ShakePosition(node, 0.1f, {value * 10, value * 10, value * 10}, vibrato, 90, true);
}

void Lv2ShuaiZhiJiGame::AddScore() {
    // The stars need both end points; the score is added with or without them.
    if (engine::Transform* from = starStartPos.Get())
        if (engine::Transform* to = starEndPos.Get()) MarkDisplayEffect::Instance()->CreateNoSound(from->position(), to->position(), 3);
    gym::AddPoint(score, scoreMax, progressBar.Get());
}

void Lv2ShuaiZhiJiGame::Check() {
    gym::HideBar(progressBar.Get());
    MyUGUI::FadeWithRay(btn.Get(), 0, 0.5f);
    if (score < scoreMax)
        Failure();
    else
        Victory();
    gym::HideBar(progressBar2.Get());
}

void Lv2ShuaiZhiJiGame::Victory() {
    isPlaying = false;
    gym::HideBar(progressBar.Get());
    gym::ReportVictory();
}

void Lv2ShuaiZhiJiGame::Failure() {
    isPlaying = false;
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    gym::HideBar(progressBar.Get());
    gym::ShowFailureView();
}
