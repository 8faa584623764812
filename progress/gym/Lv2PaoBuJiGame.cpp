/*
 * Runs a timed round in which two buttons take turns. Play shows the left one, starts the clock
 * and schedules Check for the same kTime. Each tap swaps the buttons, sets a pose and goes through
 * AddScore; Check then compares score with scoreMax. Both tap handlers stamp lastDisplayTime, from
 * which Update knows when to put the standing pose back. Init has to run before Play, since it
 * ties the buttons to their handlers.
 */
#include "progress/gym/Lv2PaoBuJiGame.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/progress/ProgressBar2.h"

void Lv2PaoBuJiGame::Reflect(engine::TypeBuilder<Lv2PaoBuJiGame>& t) {
    t.Method("Init", &Lv2PaoBuJiGame::Init)
        .Method("Play", &Lv2PaoBuJiGame::Play)
        .Method("LeftBtnClick", &Lv2PaoBuJiGame::LeftBtnClick)
        .Method("RightBtnClick", &Lv2PaoBuJiGame::RightBtnClick)
        .Method("AddScore", &Lv2PaoBuJiGame::AddScore)
        .Method("Check", &Lv2PaoBuJiGame::Check)
        .Method("GameOver", &Lv2PaoBuJiGame::GameOver)
        .Method("Victory", &Lv2PaoBuJiGame::Victory)
        .Method("Failure", &Lv2PaoBuJiGame::Failure)
        .Method("Finish", &Lv2PaoBuJiGame::Finish);
}

// Sets all three pairs on each call, so the previous pose need not be remembered. A number outside
// 0 to 2 hides them all.
void Lv2PaoBuJiGame::Pose(int which) {
    gym::SetActive({people0.Get(), people0_2.Get()}, which == 0);
    gym::SetActive({people1.Get(), people1_2.Get()}, which == 1);
    gym::SetActive({people2.Get(), people2_2.Get()}, which == 2);
}

void Lv2PaoBuJiGame::Init() {
    Pose(0);
    if (engine::Button* b = leftBtn.Get())
        MethodExtensionForVextaEvent::AddListener1Time(b->onClick, engine::Action<>::Method(this, &Lv2PaoBuJiGame::LeftBtnClick));
    if (engine::Button* b = rightBtn.Get())
        MethodExtensionForVextaEvent::AddListener1Time(b->onClick, engine::Action<>::Method(this, &Lv2PaoBuJiGame::RightBtnClick));
    GameOver();
}

void Lv2PaoBuJiGame::Update() {
    // Stands above the running_ test, so the last step pose is also cleared after the round. A tap
    // at 4 s holds its pose until the time passes 4.75 s.
    if (engine::Time::time() > lastDisplayTime + 0.75f) {
        Pose(0);
        gym::SetActive(lian, true);
        gym::SetActive(lianZhangZui, false);
    }
    if (!running_) return;
    // The `else` matters: a left tap shows the right button at once, so with two separate tests A
    // and D pressed in one frame would both count.
    if (engine::Input::GetKeyDown("A") && Shown(leftBtn.Get()))
        LeftBtnClick();
    else if (engine::Input::GetKeyDown("D") && Shown(rightBtn.Get()))
        RightBtnClick();
}

void Lv2PaoBuJiGame::Play() {
    if (ProgressBar2* bar = progressBar.Get()) bar->ShowWithZero();
    // Init left both buttons hidden; showing only this one makes the round begin with a left tap.
    if (engine::Button* b = leftBtn.Get()) b->gameObject()->SetActive(true);
    gym::StartClock(clockCtrl.Get(), kTime);
    MySuperInvoke::Run(kTime, engine::Action<>::Method(this, &Lv2PaoBuJiGame::Check));
    running_ = true;
}

void Lv2PaoBuJiGame::LeftBtnClick() {
    gym::SetActive(hanArray, true);
    lastDisplayTime = engine::Time::time();
    Pose(2);
    if (engine::Button* b = leftBtn.Get()) b->gameObject()->SetActive(false);
    if (engine::Button* b = rightBtn.Get()) b->gameObject()->SetActive(true);
    AddScore();
}

void Lv2PaoBuJiGame::RightBtnClick() {
    gym::SetActive(hanArray, true);
    lastDisplayTime = engine::Time::time();
    Pose(1);
    if (engine::Button* b = leftBtn.Get()) b->gameObject()->SetActive(true);
    if (engine::Button* b = rightBtn.Get()) b->gameObject()->SetActive(false);
    AddScore();
}

void Lv2PaoBuJiGame::AddScore() {
    // However fast the taps come, the sound starts at most once in 1.5 s.
    if (LimitExec::Instance()->IsUsable("Sound", 1.5f, this)) MyPlaySound::Play("跑步喘气");
    if (UIFrameAnim* frames = frameAnim.Get()) {
        frames->Play1Time();
        engine::Ref<UIFrameAnim> ref(frames);
        // The frames play a second time 0.25 s after the tap; the Ref is read again then, as the
        // animation may be gone.
        MySuperInvoke::Run(0.25f, engine::Action<>::Owned(this, [ref] {
                               if (UIFrameAnim* f = ref.Get()) f->Play1Time();
                           }));
    }
    if (UIJumpAnim* jump = jumpAnim.Get()) jump->PlayOneTime();
    gym::SetActive(lianZhangZui, true);
    gym::SetActive(lian, false);
    if (gym::AddPoint(score, scoreMax, progressBar.Get())) gym::HideBarLater(this, progressBar.Get(), 0.2f);
}

void Lv2PaoBuJiGame::Check() {
    // Cleared before the result is shown, so the keys no longer add points.
    running_ = false;
    if (UIFrameAnim* frames = frameAnim.Get()) frames->Stop();
    if (score < scoreMax)
        Failure();
    else
        Victory();
}

void Lv2PaoBuJiGame::GameOver() {
    for (engine::Button* b : {leftBtn.Get(), rightBtn.Get()})
        if (b) b->gameObject()->SetActive(false);
}

void Lv2PaoBuJiGame::Victory() {
    GameOver();
    gym::ReportVictory();
}

void Lv2PaoBuJiGame::Failure() {
    GameOver();
    gym::ShowFailureView();
}
