/*
 * Counts down by comparing the clock with the number the text currently shows, so the text itself
 * is the record of the last step. Play writes the starting number and stamps the start time,
 * Update starts a change when the two differ, and reaching 0 leads to Finish, which halts Update
 * and notifies.
 */
#include "minigames/countdown/CountDown2.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "minigames/countdown/CountDown.h"

void CountDown2::Reflect(engine::TypeBuilder<CountDown2>& t) {
    t.Method("Play", &CountDown2::Play).Method("Stop", &CountDown2::Stop).Method("Finish", &CountDown2::Finish);
}

void CountDown2::Play() {
    isPlaying = true;
    gameStartTime = engine::Time::time();
    if (engine::Text* text = timeTxt.Get()) text->SetText(std::to_string(static_cast<int>(gameTime)));
}

int CountDown2::Shown() const {
    const engine::Text* text = timeTxt.Get();
    if (!text) return -1;
    const std::string& s = text->text();
    int value = -1;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number: "12s" gives -1. As -1 lies outside the 0..999 of Update,
    // such a text counts as different from whatever remains.
    return error == std::errc() && end == s.data() + s.size() ? value : -1;
}

void CountDown2::Update() {
    if (!isPlaying) return;
    const float left = gameTime - (engine::Time::time() - gameStartTime);
    // With 60 s to run, 59 is due just after 0.5 s, and 0 already at 59.5 s, because 0.5 rounds to
    // the even 0.
    const int remaining = std::clamp(static_cast<int>(std::nearbyint(left)), 0, 999);
    if (remaining == Shown()) return;
    // The text keeps its old number for 0.3 s after a change begins, so the difference lasts over
    // many frames. The 0.5 s limit outlasts that and keeps the change from starting over.
    if (!LimitExec::Instance()->IsUsable("remainingTime", 0.5f, this)) return;
    if (engine::Text* text = timeTxt.Get()) {
        engine::Transform* node = text->transform();
        engine::Tweens::Kill(node);
        engine::Tweens::Scale(node, 0.0f, 0.2f);
        engine::Ref<engine::Text> target(text);
        MySuperInvoke::Run(0.3f, engine::Action<>::Owned(this, [target, remaining] {
                               if (engine::Text* t = target.Get()) {
                                   t->SetText(std::to_string(remaining));
                                   engine::Tweens::Scale(t->transform(), 1.0f, 0.1f);
                               }
                           }));
    }
    MyPlaySound::Play(CountDown::kSound);
    if (remaining <= 0) Finish();
}

void CountDown2::Finish() {
    // Cleared before the listeners run, so one that calls Play leaves the new count running.
    isPlaying = false;
    finishMessage.SendMessage();
    finishEvent.Invoke();
}
