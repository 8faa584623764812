/*
 * Runs one timed round on a dragged handle. Update polls the handle's value and tests it against
 * one end at a time, chosen by toLeft; RightBtnClick and LeftBtnClick handle the arrivals and flip
 * toLeft, which swaps pose, guide and target. Play starts the clock and, for the same 13 s, a
 * delayed Check. That call decides the round from score, so a full score does not end it early.
 * Victory and Failure clear isPlaying, which stops the polling.
 */
#include "progress/gym/Lv2BiLiXunLianGame.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "ui/display/DisplayComponents.h"
#include "ui/progress/ProgressBar2.h"

void Lv2BiLiXunLianGame::Reflect(engine::TypeBuilder<Lv2BiLiXunLianGame>& t) {
    t.Method("Init", &Lv2BiLiXunLianGame::Init)
        .Method("Play", &Lv2BiLiXunLianGame::Play)
        .Method("LeftBtnClick", &Lv2BiLiXunLianGame::LeftBtnClick)
        .Method("RightBtnClick", &Lv2BiLiXunLianGame::RightBtnClick)
        .Method("Anim1Time", &Lv2BiLiXunLianGame::Anim1Time)
        .Method("AddScore", &Lv2BiLiXunLianGame::AddScore)
        .Method("Check", &Lv2BiLiXunLianGame::Check)
        .Method("Victory", &Lv2BiLiXunLianGame::Victory)
        .Method("Failure", &Lv2BiLiXunLianGame::Failure)
        .Method("Finish", &Lv2BiLiXunLianGame::Finish);
}

void Lv2BiLiXunLianGame::Start() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0);
    gym::Alpha({display1.Get(), display1_2.Get()}, 0);
    gym::Alpha({display2.Get(), display2_2.Get()}, 1);
    gym::Alpha({dragItemGuide1.Get(), dragItemGuide2.Get()}, 0);
    gym::SetActive(lian, true);
    gym::SetActive(lianZhangZui, false);
    if (ScaleController* zoom = scaleController.Get()) zoom->ToZoom();
}

void Lv2BiLiXunLianGame::Play() {
    score = 0;
    if (ProgressBar2* bar = progressBar.Get()) bar->ShowWithZero();
    MyUGUI::FadeWithRay(dragItemPack.Get(), 1, 0.5f);
    if (DragItemMovementTrack* item = dragItem.Get()) item->Play();
    gym::StartClock(clockCtrl.Get(), kTime);
    MySuperInvoke::Run(kTime, "FinishCheck", engine::Action<>::Method(this, &Lv2BiLiXunLianGame::Check));
    // The far end comes first, so ten points take ten trips out and nine back: 19 passes in 13 s,
    // about 0.68 s each.
    toLeft = false;
    isPlaying = true;
    gym::Alpha({dragItemGuide1.Get()}, 1);
}

void Lv2BiLiXunLianGame::Update() {
    if (!isPlaying) return;
    // Without a handle the value stays 0, which is never within 0.1 of the far end, so the round
    // runs out with no points.
    const float value = dragItem ? dragItem->value : 0;
    if (!toLeft && std::fabs(value - 1) < 0.1f)
        RightBtnClick();
    else if (toLeft && std::fabs(value) < 0.1f)
        LeftBtnClick();
    // An arrival at 5.0 s keeps lianZhangZui up until just after 5.75 s; a new arrival before then
    // moves lastDisplayTime on and the wait begins again.
    if (engine::Time::time() > lastDisplayTime + 0.75f) {
        gym::SetActive(lian, true);
        gym::SetActive(lianZhangZui, false);
    }
}

void Lv2BiLiXunLianGame::RightBtnClick() {
    MyPlaySound::Play("哈");
    Anim1Time();
    gym::Alpha({display1.Get(), display1_2.Get()}, 1);
    gym::Alpha({display2.Get(), display2_2.Get()}, 0);
    // With the handle still at 0.95, the far-end test would pass again in the next Update and add
    // a point each frame if this stayed false.
    toLeft = true;
    gym::Alpha({dragItemGuide1.Get()}, 0);
    gym::Alpha({dragItemGuide2.Get()}, 1);
    AddScore();
}

void Lv2BiLiXunLianGame::LeftBtnClick() {
    MyPlaySound::Play("嘿");
    Anim1Time();
    gym::Alpha({display1.Get(), display1_2.Get()}, 0);
    gym::Alpha({display2.Get(), display2_2.Get()}, 1);
    toLeft = false;
    gym::Alpha({dragItemGuide1.Get()}, 1);
    gym::Alpha({dragItemGuide2.Get()}, 0);
}

void Lv2BiLiXunLianGame::Anim1Time() {
    lastDisplayTime = engine::Time::time();
    gym::SetActive(hanArray, true);
    // Arrivals less than 0.5 s apart skip these two sounds; the callers' own sound and the swap
    // below are not limited.
    if (LimitExec::Instance()->IsUsable("机械Sound", 0.5f, this)) {
        MyPlaySound::Play("滑到位");
        MyPlaySound::Play("机械滑动", 0.25f);
    }
    gym::SetActive(lian, false);
    gym::SetActive(lianZhangZui, true);
}

void Lv2BiLiXunLianGame::AddScore() {
    if (gym::AddPoint(score, scoreMax, progressBar.Get())) gym::HideBarLater(this, progressBar.Get(), 0.2f);
}

void Lv2BiLiXunLianGame::Check() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0.5f);
    // Reaching scoreMax exactly is enough: 9 of 10 fails, 10 wins.
    if (score < scoreMax)
        Failure();
    else
        Victory();
}

void Lv2BiLiXunLianGame::Victory() {
    isPlaying = false;
    gym::HideBar(progressBar.Get());
    if (ScaleController* zoom = scaleController.Get()) zoom->ToNormal();
    gym::ReportVictory();
}

void Lv2BiLiXunLianGame::Failure() {
    isPlaying = false;
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    gym::HideBar(progressBar.Get());
    gym::ShowFailureView();
}
