/*
 * Drives the timing game as a cycle. Play shows the view and, after a delay, Begin resets the
 * score and opens the round by setting isPlaying; Update then checks for a pass, moves the pointer
 * and reads taps. A hit carries on through PlaceTarget, a fail leads back to Play, and enough hits
 * lead to Finish. Fail and Finish clear isPlaying at once, which keeps Update idle during their
 * delayed steps.
 */
#include "minigames/taps/UnlockGame.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kStartDelay = 1.0f;
constexpr float kBarMove = 0.5f;
constexpr float kReplayDelay = 1.5f;
constexpr float kFinishDelay = 1.5f;

float AngleZ(const engine::Ref<engine::Transform>& node) {
    engine::Transform* t = node.Get();
    return t ? t->localEulerAngles().z : 0;
}
}  // namespace

void UnlockGame::Play() {
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show(true);
    const unsigned run = ++run_;
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Owned(this, [this, run] { Begin(run); }));
}

void UnlockGame::Begin(unsigned run) {
    // Each Play raises run_, so of several calls within the 1 s delay only the latest begins a
    // round.
    if (run != run_) return;
    // Picks up the angle at which the pointer stands, so a replay does not make it jump.
    lastAngleZ = AngleZ(moveItem);
    PlaceTarget();
    score = 0;
    isPlaying = true;
    if (ProgressBar* bar = ProgressBar::Instance.Get()) {
        bar->ShowWithZero();
        bar->UpdateValue(0, kBarMove);
    }
}

void UnlockGame::PlaceTarget() {
    const float r = engine::Random::Range(0.0f, 360.0f);
    // r counter-clockwise of the pointer by 90..180 degrees stays; anything else goes opposite.
    const float ahead = engine::Mathf::DeltaAngle(lastAngleZ, r);
    const float angle = ahead >= 90 ? r : lastAngleZ + 180;
    if (engine::Transform* t = target.Get()) t->SetLocalEulerAngles({0, 0, angle});
}

float UnlockGame::GetValue() const { return engine::Mathf::DeltaAngle(AngleZ(target), AngleZ(moveItem)); }

float UnlockGame::GetValueABS() const { return std::fabs(GetValue()); }

void UnlockGame::CheckFail() {
    // Clockwise with the mark at 100, passed is 90 and the pointer fails between 85 and 95. A
    // frame's step has to stay below the band's width of 10 degrees, or the pointer could jump
    // over it; 50 degrees a second at 60 frames is about 0.8.
    const float passed = AngleZ(target) + (isClockwise ? -kPassOffset : kPassOffset);
    if (std::fabs(engine::Mathf::DeltaAngle(passed, AngleZ(moveItem))) < kPassBand) Fail();
}

void UnlockGame::Update() {
    if (!isPlaying) return;
    CheckFail();
    // CheckFail may just have ended the round; a tap in the same frame must then not score or fail
    // a second time.
    if (!isPlaying) return;
    const float step = moveSpeed * engine::Time::deltaTime();
    lastAngleZ += isClockwise ? -step : step;
    // Where a tween over one frame would leave it by the end of this frame.
    if (engine::Transform* pointer = moveItem.Get()) pointer->SetLocalEulerAngles({0, 0, lastAngleZ});
    // Read after the move, so a tap is judged at the angle just set.
    if (engine::Input::GetMouseButtonDown(0)) Click();
}

void UnlockGame::Click() {
    if (GetValueABS() < kHitAngle) {
        AddScore();
    } else {
        engine::Log::Info("Fail");
        Fail();
    }
}

void UnlockGame::AddScore() {
    ++score;
    if (ProgressBar* bar = ProgressBar::Instance.Get())
        bar->UpdateValue(static_cast<float>(score) / static_cast<float>(scoreMax), kBarMove);
    if (score >= scoreMax) {
        Finish();
        return;
    }
    isClockwise = !isClockwise;
    PlaceTarget();
}

void UnlockGame::Fail() {
    isPlaying = false;
    isClockwise = !isClockwise;
    MyPlaySound::Play("错误音", 0);
    // Play adds its own 1 s wait to these 1.5 s, which together make the 2.5 s before the pointer
    // moves again.
    MySuperInvoke::Run(kReplayDelay, engine::Action<>::Method(this, &UnlockGame::Play));
}

void UnlockGame::Finish() {
    isPlaying = false;
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] {
                           if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
                           finEvent.Invoke();
                       }));
}

void UnlockGame::Reflect(engine::TypeBuilder<UnlockGame>& t) {
    t.Method("Play", &UnlockGame::Play)
        .Method("CheckFail", &UnlockGame::CheckFail)
        .Method("Click", &UnlockGame::Click)
        .Method("AddScore", &UnlockGame::AddScore)
        .Method("Fail", &UnlockGame::Fail)
        .Method("Finish", &UnlockGame::Finish);
}
