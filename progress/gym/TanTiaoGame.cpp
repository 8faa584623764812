/*
 * Runs a timed round of catching balloons with a mover steered sideways. Pressing a side button
 * sets moveDirection; Move shifts the mover by it and clears it once nothing is pressed. Update
 * also spawns balloons, which call AddScore when touched. Play resets the score and schedules
 * Check, which reports the result and then swaps the jumping figure for the end display. The jump
 * itself follows the enabling of the component, not the round.
 */
#include "progress/gym/TanTiaoGame.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/GymParts.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/gym/QiQiuItem.h"
#include "ui/moves/UIJumpAnim2.h"
#include "ui/progress/ProgressBar.h"
#include "ui/relays/PointerDown.h"

void TanTiaoGame::Reflect(engine::TypeBuilder<TanTiaoGame>& t) {
    t.Method("Init", &TanTiaoGame::Init)
        .Method("Play", &TanTiaoGame::Play)
        .Method("AddScore", &TanTiaoGame::AddScore)
        .Method("Check", &TanTiaoGame::Check)
        .Method("Victory", &TanTiaoGame::Victory)
        .Method("Failure", &TanTiaoGame::Failure);
}

void TanTiaoGame::Start() {
    if (!progressBar) progressBar = ProgressBar::Instance;
    // The listeners only set a direction on press. There is none for release; Move notices that
    // from the pointer state.
    if (engine::Transform* b = leftBtn.Get())
        b->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Owned(this, [this] { moveDirection = 1; }));
    if (engine::Transform* b = rightBtn.Get())
        b->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Owned(this, [this] { moveDirection = 2; }));
    Init();
}

void TanTiaoGame::Init() {
    if (UIJumpAnim2* jump = jumpAnim.Get()) MyUGUI::FadeImmediate(jump->transform(), 1);
    MyUGUI::FadeImmediate(displayWhenEnd.Get(), 0);
    MyUGUI::FadeWithRay(btnPack.Get(), 0, 0);
    score = 0;
}

void TanTiaoGame::OnEnable() {
    if (UIJumpAnim2* jump = jumpAnim.Get()) jump->Play();
}

void TanTiaoGame::OnDisable() {
    if (UIJumpAnim2* jump = jumpAnim.Get()) jump->Stop();
    // Enabling the component again restarts the jump but not the round: only Play sets this flag.
    isPlaying = false;
}

void TanTiaoGame::Play() {
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) {
        clock->duration = kTime;
        clock->Play();
    }
    isPlaying = true;
    MyUGUI::FadeWithRay(btnPack.Get(), 1, 0.5f);
    score = 0;
    if (ProgressBar* bar = progressBar.Get()) bar->ShowWithZero();
    MySuperInvoke::Run(kTime, engine::Action<>::Method(this, &TanTiaoGame::Check));
}

void TanTiaoGame::Update() {
    if (!isPlaying) return;
    // The 2 s allowance is spent even if SpawnBalloon finds the drawn slot taken, so the next try
    // comes 2 s later.
    if (LimitExec::Instance()->IsUsable("Create", 2.0f, this)) SpawnBalloon();
    Move();
}

void TanTiaoGame::SpawnBalloon() {
    if (qiQiuSlotArray.empty() || qiQiuPrefabArray.empty()) return;
    engine::Transform* slot = qiQiuSlotArray[engine::Random::Range(0, static_cast<int>(qiQiuSlotArray.size()))].Get();
    // A slot holds one balloon at a time. A taken or empty reference ends this try without a
    // second draw.
    if (!slot || slot->childCount() > 0) return;
    const engine::GameObject* prefab =
        qiQiuPrefabArray[engine::Random::Range(0, static_cast<int>(qiQiuPrefabArray.size()))].Get();
    engine::GameObject* balloon = GameObjectTools::CreateEntity(prefab, slot);
    if (!balloon) return;
    engine::Transform* node = balloon->transform();
    if (engine::Transform* hide = qiQiuHidePos.Get()) {
        engine::Vector3 p = node->position();
        // Only the height changes, so the balloon rises straight up from here to the show
        // position.
        p.y = hide->position().y;
        node->SetPosition(p);
    }
    if (engine::Transform* show = qiQiuShowPos.Get()) engine::Tweens::MoveY(node, show->position().y, 0.5f);
    // Starts the balloon's lifetime; without this call an untouched one would keep its slot
    // filled.
    if (auto* item = balloon->GetComponent<QiQiuItem>()) item->Init();
}

void TanTiaoGame::Move() {
    // Any touch, or mouse button 0, keeps the direction alive, even after sliding off the button.
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) {
        moveDirection = 0;
        return;
    }
    engine::Transform* mover = moveItemH.Get();
    if (moveDirection == 0 || !mover) return;
    // Every moving frame restarts the hint's fade, which first completes the one before: from the second
    // frame on it stands at 0, so a hint already at 0 is left alone.
    if (engine::Transform* hint = tiShi.Get()) {
        const auto* group = hint->GetComponent<engine::CanvasGroup>();
        if (!group || group->alpha() > 0) MyUGUI::Fade(hint, 0, 0.5f);
    }
    const float dt = engine::Time::deltaTime();
    float x = mover->position().x;
    if (moveDirection == 1) {
        x -= moveSpeed * dt;
        // Holds the step at the limit: at speed 2 a frame of 0.02 s moves 0.04, so from -2.99 with
        // the limit at -3 the result -3.03 becomes -3.
        if (engine::Transform* left = moveLeftPos.Get()) x = std::max(x, left->position().x);
        if (engine::Transform* body = renRotate.Get()) body->SetLocalEulerAngles({0, 0, 0});
    } else {
        x += moveSpeed * dt;
        if (engine::Transform* right = moveRightPos.Get()) x = std::min(x, right->position().x);
        if (engine::Transform* body = renRotate.Get()) body->SetLocalEulerAngles({0, 180, 0});
    }
    // The move lasts as long as the last frame did, so it is due to end about when the next step
    // is set.
    engine::Tweens::MoveX(mover, x, dt);
}

void TanTiaoGame::AddScore() {
    // Once the goal is reached, further touches give no sound or point and do not schedule the
    // hiding of the bar again.
    if (score >= scoreMax) return;
    MyPlaySound::Play("加能量");
    if (gym::AddPoint(score, scoreMax, progressBar.Get())) gym::HideBarLater(this, progressBar.Get(), 0.5f);
}

void TanTiaoGame::Check() {
    gym::HideBar(progressBar.Get());
    if (score < scoreMax)
        Failure();
    else
        Victory();
    // Only OnEnable plays the jump again; Init makes the figure visible but does not restart it.
    if (UIJumpAnim2* jump = jumpAnim.Get()) {
        jump->Stop();
        MyUGUI::FadeImmediate(jump->transform(), 0);
    }
    MyUGUI::FadeImmediate(displayWhenEnd.Get(), 1);
    MyUGUI::FadeWithRay(btnPack.Get(), 0, 0.5f);
}

void TanTiaoGame::Victory() {
    isPlaying = false;
    gym::ReportVictory();
}

void TanTiaoGame::Failure() {
    isPlaying = false;
    if (Lv2ClockCtrl* clock = clockCtrl.Get()) clock->Stop();
    Lv2GameManager::Instance()->Failure();
}
