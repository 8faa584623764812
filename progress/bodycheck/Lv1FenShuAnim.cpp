/*
 * Rolls a displayed number towards a target by polling. ScoreChange only records the start value,
 * target, start time and duration; Update works out the value from the clock and writes it to the
 * text until `score` equals `scoreNew`. As each value is computed from the recorded start and not
 * added to the last one, slow or skipped frames cause no drift.
 */
#include "progress/bodycheck/Lv1FenShuAnim.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"

namespace {
constexpr const char* kScoreSound = "体检分数";
}

void Lv1FenShuAnim::Reflect(engine::TypeBuilder<Lv1FenShuAnim>& t) {
    t.Method("Play", &Lv1FenShuAnim::Play).Method("Finish", &Lv1FenShuAnim::Finish);
}

void Lv1FenShuAnim::Start() { Init(); }

// Setting scoreNew to score keeps Update idle until a roll is asked for. ScoreChange calls this
// first too: if it ran before Start, Start's own Init would otherwise overwrite the new target and
// cancel the roll.
void Lv1FenShuAnim::Init() {
    if (inited_) return;
    inited_ = true;
    Show();
    scoreNew = score;
}

void Lv1FenShuAnim::Show() {
    if (engine::Text* text = scoreTxt.Get()) text->SetText(std::to_string(score));
}

void Lv1FenShuAnim::ScoreChange(int value, float seconds) {
    Init();
    // A roll begun during another one starts from the number now shown, so the display does not
    // jump.
    scoreStart = score;
    scoreNew = value;
    scoreChangeStartTime = engine::Time::time();
    scoreChangeSpendTime = seconds;
}

void Lv1FenShuAnim::Play() {
    ScoreChange(1100, 1.5f);
    // The delay equals the length of the roll, so the sound is cut as the number arrives.
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(this, [] { MyPlaySound::Stop(kScoreSound); }));
}

void Lv1FenShuAnim::Update() {
    // Serves as both the idle state and the end of a roll: once the target is reached, no more
    // text or sound work is done.
    if (score == scoreNew) return;
    if (!LimitExec::Instance()->IsUsable("NumChange", kRecomputeInterval, this)) return;
    // A roll without time (or one whose time is up) lands on its target.
    float fraction = 1;
    // The test also keeps a zero duration out of the division; the fraction stays 1 and the score
    // lands on the target at this step.
    if (scoreChangeSpendTime > 0)
        fraction = std::clamp((engine::Time::time() - scoreChangeStartTime) / scoreChangeSpendTime, 0.0f, 1.0f);
    // For Play from 0: after 0.5 s the fraction is 1/3 and the course about 366.67, so 367 is
    // shown; after 0.75 s it is 550.
    const float course = static_cast<float>(scoreStart) + static_cast<float>(scoreNew - scoreStart) * fraction;
    int next = static_cast<int>(std::nearbyint(course));
    // Never past the target in the roll's direction.
    if ((scoreNew >= scoreStart && next > scoreNew) || (scoreNew < scoreStart && next < scoreNew)) next = scoreNew;
    // Stored before Show, which reads `score` for the text.
    score = next;
    Show();
    if (LimitExec::Instance()->IsUsable("NumChangeSound", kSoundInterval, this)) MyPlaySound::Play(kScoreSound);
}

// Neither Play nor Update calls this, so the end of a roll does not by itself raise finEvent.
void Lv1FenShuAnim::Finish() { finEvent.Invoke(); }
