/*
 * Runs a round of holding out against a steady drain. Update lowers value, shows the strain,
 * throws bottles and calls Failure once nothing is left; AddScore puts value back to full. The win
 * comes from elsewhere, a delayed call queued by Play for the end of the time. Each ending has to
 * shut off the other: Victory clears isPlaying, which stops Update, and Failure also cancels the
 * delayed call.
 */
#include "progress/gym/Lv2JuZhongGame.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2NengLiangPingCtrl.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/moves/UIMovePath.h"
#include "ui/progress/ProgressBar2.h"

void Lv2JuZhongGame::Reflect(engine::TypeBuilder<Lv2JuZhongGame>& t) {
    t.Method("Init", &Lv2JuZhongGame::Init)
        .Method("Play", &Lv2JuZhongGame::Play)
        .Method("ThrowItem", &Lv2JuZhongGame::ThrowItem)
        .Method("AddScore", &Lv2JuZhongGame::AddScore)
        .Method("Victory", &Lv2JuZhongGame::Victory)
        .Method("Failure", &Lv2JuZhongGame::Failure)
        .Method("Finish", &Lv2JuZhongGame::Finish);
}

void Lv2JuZhongGame::Init() {
    if (engine::Transform* parent = moveItemParent.Get())
        for (engine::Transform* child : parent->Children()) child->gameObject()->SetActive(false);
    gym::SetActive(lian, true);
    gym::SetActive(lianZhangZui, false);
}

void Lv2JuZhongGame::Play() {
    isPlaying = true;
    if (UIFrameAnim* frames = uIFrameAnim.Get()) frames->Play();
    if (ProgressBar2* bar = progressBar.Get()) bar->ShowWithZero();
    gym::StartClock(clockCtrl.Get(), time);
    // value is 0 until now, and the first Update after isPlaying is set would fail the round if it
    // were not filled here.
    value = 1;
    MySuperInvoke::Run(time, "FinishCheck", engine::Action<>::Owned(this, [this] {
                           if (value > 0) Victory();
                       }));
}

void Lv2JuZhongGame::Update() {
    if (!isPlaying) return;
    // Scaled by the frame time, so the pace does not depend on the frame rate: from 1 it takes 2.5
    // s to reach 0.5 and 5 s to reach 0. Lasting 15 s therefore takes at least three refills.
    value -= 0.2f * engine::Time::deltaTime();
    if (ProgressBar2* bar = progressBar.Get()) bar->UpdateValue(value, 0.2f);
    if (value < 0.5f) {
        // The limit equals the length of one shake, so shakes follow each other instead of
        // starting anew every frame.
        if (LimitExec::Instance()->IsUsable("Shake", 0.1f, this))
            if (engine::Transform* heroine = nvDisplay.Get()) engine::Tweens::ShakePosition(heroine, 0.1f, {1, 1, 1}, 10, 90, true);
        gym::SetActive(lianZhangZui, true);
        gym::SetActive(liuHanArray, true);
        gym::SetActive(lian, false);
    } else {
        gym::SetActive(lian, true);
        gym::SetActive(lianZhangZui, false);
        gym::SetActive(liuHanArray, false);
    }
    if (value <= 0) Failure();
    // The limiter serves as the throw timer: it is asked every frame and lets one through per 2 s.
    if (LimitExec::Instance()->IsUsable("ThrowItem", 2.0f, this)) ThrowItem();
}

void Lv2JuZhongGame::ThrowItem() {
    engine::GameObject* bottle = GameObjectTools::CreateEntity(nengLiangPingPrefab.Get(), moveItemParent.Get());
    if (!bottle) return;
    // With no start points listed, the bottle stays where its prefab puts it.
    if (!entityPosArray.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(entityPosArray.size()));
        if (engine::Transform* start = entityPosArray[at].Get()) bottle->transform()->SetPosition(start->position());
    }
    if (auto* path = bottle->GetComponent<UIMovePath>()) path->Move();
    // A tapped bottle ends with its own flight instead.
    engine::Ref<Lv2NengLiangPingCtrl> ctrl(bottle->GetComponent<Lv2NengLiangPingCtrl>());
    // At one throw per 2 s and a life of 10 s, about five untapped bottles are out at a time. A
    // bottle without the control component is also removed by this call.
    MySuperInvoke::Run(kBottleLife, engine::Action<>::Owned(bottle, [bottle, ctrl] {
                           if (ctrl && ctrl->clicked()) return;
                           engine::Destroy(bottle);
                       }));
}

void Lv2JuZhongGame::AddScore() {
    MyPlaySound::Play("Yeah");
    // Sets the energy instead of adding to it, so a tap at 0.2 gains 0.8 and one at 0.9 only 0.1.
    value = 1;
}

// The part common to both endings: the lifting frames stop, the pose changes from juQi to fangXia
// and the remaining bottles fade out.
void Lv2JuZhongGame::StopLifting() {
    if (UIFrameAnim* frames = uIFrameAnim.Get()) frames->Stop();
    MyUGUI::Fade(juQi.Get(), 0, 0.5f);
    MyUGUI::Fade(fangXia.Get(), 1, 0.5f);
    if (engine::Transform* parent = moveItemParent.Get())
        for (engine::Transform* child : parent->Children()) MyUGUI::FadeWithRay(child, 0, 0.5f);
}

void Lv2JuZhongGame::Victory() {
    StopLifting();
    isPlaying = false;
    gym::HideBar(progressBar.Get());
    gym::ReportVictory();
}

void Lv2JuZhongGame::Failure() {
    StopLifting();
    // AddScore refills value without looking at isPlaying, so a late refill could let the queued
    // check find value above 0 and report a win after the loss.
    MySuperInvoke::Kill({"FinishCheck"});
    isPlaying = false;
    // A loss usually comes before the time is up, with the hands still turning and ticks still
    // queued.
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    gym::HideBar(progressBar.Get());
    gym::ShowFailureView();
}
