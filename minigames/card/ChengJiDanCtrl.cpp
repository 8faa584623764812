/*
 * Runs a scripted score board: the score counts up while one row swaps places with others, then
 * confetti plays and finEvent is raised. Play and Play2 each start two independent timers, a chain
 * of Step calls and one delayed Confetti. ScoreChange only records a start, a goal and a time
 * span; Update does the counting from them frame by frame.
 */
#include "minigames/card/ChengJiDanCtrl.h"

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"

namespace {
const std::string kNumKey = "NumChange";
const std::string kSoundKey = "NumChangeSound";
constexpr float kNumInterval = 0.01f;
constexpr float kSoundInterval = 0.1f;
constexpr float kConfettiTime = 2.0f;
}  // namespace

void ChengJiDanCtrl::Start() {
    ShowScore();
    // With goal and score equal, Update stays idle until a ScoreChange.
    scoreNew = score;
    for (auto& p : liZiArray)
        if (engine::ParticleSystem* ps = p.Get()) ps->gameObject()->SetActive(false);
}

void ChengJiDanCtrl::ShowScore() {
    if (engine::Text* text = scoreTxt.Get()) text->SetText(std::to_string(score));
}

void ChengJiDanCtrl::ScoreChange(int value, float changeTime) {
    // Counting starts from the score now shown, so a change that arrives during another goes on
    // without a jump.
    scoreStart = score;
    scoreNew = value;
    scoreChangeStartTime = engine::Time::time();
    scoreChangeSpendTime = changeTime;
    // Score and goal become equal here, so Update returns before it would divide by a zero time.
    if (changeTime <= 0) {
        score = value;
        ShowScore();
    }
}

void ChengJiDanCtrl::Update() {
    if (score == scoreNew || !LimitExec::Instance()->IsUsable(kNumKey, kNumInterval, this)) return;
    const float progress = (engine::Time::time() - scoreChangeStartTime) / scoreChangeSpendTime;
    // From 1100 to 1250, half the time gives 1175. A late frame at progress 1.1 gives 1265, which
    // the next line cuts back to 1250; the cut works in both directions.
    int next = engine::Mathf::RoundToInt(static_cast<float>(scoreStart) +
                                         progress * static_cast<float>(scoreNew - scoreStart));
    if ((scoreNew >= scoreStart && next > scoreNew) || (scoreNew < scoreStart && next < scoreNew)) next = scoreNew;
    score = next;
    ShowScore();
    if (LimitExec::Instance()->IsUsable(kSoundKey, kSoundInterval, this)) MyPlaySound::Play("dianji", 0);
}

// The items list is not reordered, so an index names a row, not a place. That is why Play can pass
// kHeroine each time: the row takes the place of row 4, then that of row 3, and so on.
void ChengJiDanCtrl::ChangePos(int itemIndex1, int itemIndex2) {
    const int n = static_cast<int>(items.size());
    if (itemIndex1 < 0 || itemIndex2 < 0 || itemIndex1 >= n || itemIndex2 >= n) return;
    if (itemIndex1 < static_cast<int>(Rankings.size()) && itemIndex2 < static_cast<int>(Rankings.size())) {
        engine::Text* a = Rankings[itemIndex1].Get();
        engine::Text* b = Rankings[itemIndex2].Get();
        if (a && b) {
            std::string t = a->text();
            a->SetText(b->text());
            b->SetText(std::move(t));
        }
    }
    engine::Transform* row1 = items[itemIndex1].Get();
    engine::Transform* row2 = items[itemIndex2].Get();
    if (!row1 || !row2) return;
    // Both places are read before either row moves. They are the places of this moment, so a swap
    // begun during an earlier move would aim at halfway points.
    const engine::Vector3 at1 = row1->position();
    const engine::Vector3 at2 = row2->position();
    engine::Tweens::Move(row1, at2, kSwapTime);
    engine::Tweens::Move(row2, at1, kSwapTime);
}

void ChengJiDanCtrl::Step(std::vector<std::pair<int, int>> steps, size_t at) {
    if (at >= steps.size()) return;
    // A row below 0 means no swap and a value of 0 no score change: {-1, 1100} only counts, {0, 0}
    // only swaps with row 0.
    const auto [row, value] = steps[at];
    if (row >= 0) ChangePos(kHeroine, row);
    if (value > 0) ScoreChange(value, kStep);
    if (at + 1 < steps.size())
        MySuperInvoke::Run(kStep, engine::Action<>::Owned(this, [this, steps = std::move(steps), at]() mutable {
                               // The list travels from step to step by move; the lambda is mutable
                               // so that it can give its copy away.
                               Step(std::move(steps), at + 1);
                           }));
}

void ChengJiDanCtrl::Confetti(float stopAfter) {
    for (auto& p : liZiArray)
        if (engine::ParticleSystem* ps = p.Get()) {
            // Start switched these objects off, so they must be active before they can play.
            ps->gameObject()->SetActive(true);
            ps->Play();
        }
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(stopAfter, engine::Action<>::Owned(this, [this] {
                           for (auto& p : liZiArray)
                               if (engine::ParticleSystem* ps = p.Get()) ps->Stop();
                           finEvent.Invoke();
                       }));
}

void ChengJiDanCtrl::Play() {
    // Six steps have five waits between them, so the last begins 5 * kStep after the first. The 8
    // seconds below are counted separately and must be kept in line with the list and kStep by
    // hand; finEvent follows 2 seconds later, at 10.
    Step({{-1, 1100}, {4, 1250}, {3, 1500}, {2, 1650}, {1, 1850}, {0, 0}}, 0);
    MySuperInvoke::Run(8, engine::Action<>::Owned(this, [this] { Confetti(kConfettiTime); }));
}

void ChengJiDanCtrl::Play2() {
    // Four steps, three waits; the confetti starts at 5 seconds and finEvent comes at 7.
    Step({{-1, 1100}, {4, 1250}, {3, 1500}, {2, 0}}, 0);
    MySuperInvoke::Run(5, engine::Action<>::Owned(this, [this] { Confetti(kConfettiTime); }));
}

// Counts to 1300 and swaps once when the 2 seconds are over; it raises no finEvent.
void ChengJiDanCtrl::Test() {
    ScoreChange(1300, 2);
    MySuperInvoke::Run(2, engine::Action<>::Owned(this, [this] { ChangePos(kHeroine, 4); }));
}

void ChengJiDanCtrl::Reflect(engine::TypeBuilder<ChengJiDanCtrl>& t) {
    t.Method("Play", &ChengJiDanCtrl::Play)
        .Method("Play2", &ChengJiDanCtrl::Play2)
        .Method("Test", &ChengJiDanCtrl::Test)
        .Method("Finish", &ChengJiDanCtrl::Finish);
}
