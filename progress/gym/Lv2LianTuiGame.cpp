/*
 * Runs a timed round of full out-and-back strokes. Update follows the handle, lets toLeft pick the
 * end to test, and passes the value on to the leg and the fill image in every frame. LeftBtnClick
 * only turns the stroke round at the far end; RightBtnClick completes it and adds the point.
 * Check, queued by Play for the same length as the clock, compares the score and ends the round.
 */
#include "progress/gym/Lv2LianTuiGame.h"

#include <cmath>

#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/RotateRangeCtrl.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "ui/progress/ProgressBar2.h"

void Lv2LianTuiGame::Reflect(engine::TypeBuilder<Lv2LianTuiGame>& t) {
    t.Method("Play", &Lv2LianTuiGame::Play)
        .Method("LeftBtnClick", &Lv2LianTuiGame::LeftBtnClick)
        .Method("RightBtnClick", &Lv2LianTuiGame::RightBtnClick)
        .Method("AddScore", &Lv2LianTuiGame::AddScore)
        .Method("Check", &Lv2LianTuiGame::Check)
        .Method("Victory", &Lv2LianTuiGame::Victory)
        .Method("Failure", &Lv2LianTuiGame::Failure)
        .Method("Finish", &Lv2LianTuiGame::Finish);
}

void Lv2LianTuiGame::Leg(float value) {
    if (RotateRangeCtrl* leg = rotateRangeCtrl.Get()) leg->Play(value);
}

void Lv2LianTuiGame::Start() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0);
    gym::Alpha({dragItemGuide1.Get(), dragItemGuide2.Get()}, 0);
    const TotalGameManager* progress = TotalGameManager::Instance();
    const int look = progress ? progress->GetNvDisplayIndex() : 0;
    // A look outside the array leaves rotateRangeCtrl as it was set before.
    if (look >= 0 && look < static_cast<int>(rotateRangeCtrlArray.size())) rotateRangeCtrl = rotateRangeCtrlArray[look];
    // The rest position, the same as 1 - value with the handle at the start.
    Leg(1);
}

void Lv2LianTuiGame::Play() {
    score = 0;
    if (ProgressBar2* bar = progressBar.Get()) bar->ShowWithZero();
    MyUGUI::FadeWithRay(dragItemPack.Get(), 1, 0.5f);
    if (DragItemMovementTrack* item = dragItem.Get()) item->Play();
    gym::StartClock(clockCtrl.Get(), kTime);
    MySuperInvoke::Run(kTime, engine::Action<>::Method(this, &Lv2LianTuiGame::Check));
    // Must be true before Update runs: the handle rests at 0, so with false the start test would
    // pass at once and give a point without a stroke.
    toLeft = true;
    isPlaying = true;
    gym::Alpha({dragItemGuide1.Get()}, 1);
}

void Lv2LianTuiGame::Update() {
    if (!isPlaying) return;
    const float value = dragItem ? dragItem->value : 0;
    // A stroke in numbers: at 0.92 the distance is 0.08 and the target becomes the start; at 0.06
    // on the way back the point is added and the target is the far end again.
    if (toLeft && std::fabs(1 - value) < 0.1f)
        LeftBtnClick();
    else if (!toLeft && std::fabs(value) < 0.1f)
        RightBtnClick();
    if (engine::Image* fill = bianSe.Get()) fill->SetFillAmount(value);
    Leg(1 - value);
}

// The far end: the way back counts.
void Lv2LianTuiGame::LeftBtnClick() {
    MyPlaySound::Play("嘿");
    // Both ends use the same key, so two arrivals within 0.5 s, even at opposite ends, give this
    // sound once.
    if (LimitExec::Instance()->IsUsable("机械Sound", 0.5f, this)) MyPlaySound::Play("滑到位");
    toLeft = false;
    gym::Alpha({dragItemGuide1.Get()}, 0);
    gym::Alpha({dragItemGuide2.Get()}, 1);
}

// Back at the start: a point.
void Lv2LianTuiGame::RightBtnClick() {
    MyPlaySound::Play("哈");
    if (LimitExec::Instance()->IsUsable("机械Sound", 0.5f, this)) MyPlaySound::Play("滑到位");
    toLeft = true;
    gym::Alpha({dragItemGuide1.Get()}, 1);
    gym::Alpha({dragItemGuide2.Get()}, 0);
    // Ten points are ten whole strokes, so 13 s allows 1.3 s for each.
    AddScore();
}

void Lv2LianTuiGame::AddScore() {
    // score is raised nowhere else in this class, so Check relies on AddPoint for it. A true
    // result only hides the bar 0.2 s later; the round runs on until Check.
    if (gym::AddPoint(score, scoreMax, progressBar.Get())) gym::HideBarLater(this, progressBar.Get(), 0.2f);
}

void Lv2LianTuiGame::Check() {
    MyUGUI::FadeWithRay(dragItemPack.Get(), 0, 0.5f);
    if (score < scoreMax)
        Failure();
    else
        Victory();
    // Comes after Victory or Failure because both clear isPlaying; while it is set, the next
    // Update would turn the leg back to the handle's position.
    Leg(0);
}

void Lv2LianTuiGame::Victory() {
    isPlaying = false;
    gym::HideBar(progressBar.Get());
    gym::ReportVictory();
}

void Lv2LianTuiGame::Failure() {
    isPlaying = false;
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    gym::HideBar(progressBar.Get());
    gym::ShowFailureView();
}
