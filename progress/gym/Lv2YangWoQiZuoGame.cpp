/*
 * Counts strokes of an item dragged along a track. Update polls the item's value and, by toLeft,
 * waits for one end at a time: near 1 RightBtnClick scores and turns the wait round, near 0
 * LeftBtnClick turns it back. Play resets this state and schedules Check, and Victory or Failure
 * clears isPlaying, which stops the polling.
 */
#include "progress/gym/Lv2YangWoQiZuoGame.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "ui/progress/ProgressBar2.h"

void Lv2YangWoQiZuoGame::Reflect(engine::TypeBuilder<Lv2YangWoQiZuoGame>& t) {
    t.Method("Play", &Lv2YangWoQiZuoGame::Play)
        .Method("LeftBtnClick", &Lv2YangWoQiZuoGame::LeftBtnClick)
        .Method("RightBtnClick", &Lv2YangWoQiZuoGame::RightBtnClick)
        .Method("AddScore", &Lv2YangWoQiZuoGame::AddScore)
        .Method("Check", &Lv2YangWoQiZuoGame::Check)
        .Method("Victory", &Lv2YangWoQiZuoGame::Victory)
        .Method("Failure", &Lv2YangWoQiZuoGame::Failure)
        .Method("Finish", &Lv2YangWoQiZuoGame::Finish);
}

void Lv2YangWoQiZuoGame::Start() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0);
    gym::Alpha({display1.Get()}, 0);
    gym::Alpha({display2.Get()}, 1);
    gym::Alpha({dragItemGuide1.Get(), dragItemGuide2.Get()}, 0);
}

void Lv2YangWoQiZuoGame::Play() {
    score = 0;
    if (ProgressBar2* bar = progressBar.Get()) bar->ShowWithZero();
    MyUGUI::FadeWithRay(dragItemPack.Get(), 1, 0.5f);
    if (DragItemMovementTrack* item = dragItem.Get()) item->Play();
    gym::StartClock(clockCtrl.Get(), kTime);
    MySuperInvoke::Run(kTime, engine::Action<>::Method(this, &Lv2YangWoQiZuoGame::Check));
    // The far end is awaited first, which is why the first guide is the one shown below.
    toLeft = false;
    isPlaying = true;
    gym::Alpha({dragItemGuide1.Get()}, 1);
}

void Lv2YangWoQiZuoGame::Update() {
    if (!isPlaying) return;
    // With no drag item the value is 0, which matches neither branch while toLeft is false, so
    // nothing scores.
    const float value = dragItem ? dragItem->value : 0;
    // A value of 0.92 counts as arrived, 0.88 does not. The toLeft test keeps an item resting at
    // the end from scoring on each frame: it must first come back below 0.1.
    if (!toLeft && std::fabs(value - 1) < 0.1f)
        RightBtnClick();
    else if (toLeft && std::fabs(value) < 0.1f)
        LeftBtnClick();
}

void Lv2YangWoQiZuoGame::RightBtnClick() {
    MyPlaySound::Play("哈");
    lastDisplayTime = engine::Time::time();
    gym::Alpha({display1.Get()}, 1);
    gym::Alpha({display2.Get()}, 0);
    toLeft = true;
    gym::Alpha({dragItemGuide1.Get()}, 0);
    gym::Alpha({dragItemGuide2.Get()}, 1);
    AddScore();
}

// The return gives no point, so ten points take nine returns in between.
void Lv2YangWoQiZuoGame::LeftBtnClick() {
    MyPlaySound::Play("嘿");
    lastDisplayTime = engine::Time::time();
    gym::Alpha({display1.Get()}, 0);
    gym::Alpha({display2.Get()}, 1);
    toLeft = false;
    gym::Alpha({dragItemGuide1.Get()}, 1);
    gym::Alpha({dragItemGuide2.Get()}, 0);
}

void Lv2YangWoQiZuoGame::AddScore() {
    if (gym::AddPoint(score, scoreMax, progressBar.Get())) gym::HideBarLater(this, progressBar.Get(), 0.2f);
}

void Lv2YangWoQiZuoGame::Check() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0.5f);
    // Reaching scoreMax early does not end the round; the result is decided here, when the time is
    // up.
    if (score < scoreMax)
        Failure();
    else
        Victory();
}

void Lv2YangWoQiZuoGame::Victory() {
    isPlaying = false;
    gym::HideBar(progressBar.Get());
    gym::ReportVictory();
}

void Lv2YangWoQiZuoGame::Failure() {
    isPlaying = false;
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    gym::HideBar(progressBar.Get());
    gym::ShowFailureView();
}
