/*
 * Reveals a stored text over time by writing ever longer prefixes into a Text. Play resets the
 * state, Update advances it by frame time, and both Update and Skip end in Finish.
 */
#include "engine/ui/TypewriterText.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Text* TypewriterText::Target() {
    if (!target) target = GetComponent<Text>();
    return target.Get();
}

void TypewriterText::Play(const std::string& text) { Play(text, -1); }

void TypewriterText::Play(const std::string& text, float duration) {
    // Checked before anything changes, so a failed Play leaves a reveal in progress alone.
    if (!Target()) {
        Log::Error("TypewriterText on " + gameObject()->name + " has no Text");
        return;
    }
    full_ = text;
    total_ = Text::CharacterCount(text);
    if (duration > 0)
        rate_ = total_ / duration;
    else if (duration == 0)
        rate_ = Mathf::Infinity;
    else
        rate_ = charactersPerSecond;
    elapsed_ = 0;
    typing_ = true;
    Show(0);
}

void TypewriterText::Skip() {
    if (!typing_) return;
    Show(total_);
    Finish();
}

void TypewriterText::Update() {
    if (!typing_) return;
    elapsed_ += Engine::Get().deltaTime();
    // A rate of zero or less keeps a non-empty text hidden until Skip.
    float n = rate_ > 0 ? elapsed_ * rate_ : 0;
    Show(n >= static_cast<float>(total_) ? total_ : static_cast<int>(std::floor(n)));
    if (shown_ >= total_) Finish();
}

void TypewriterText::Show(int count) {
    shown_ = count;
    if (Text* t = Target()) t->SetText(Text::Prefix(full_, count));
}

void TypewriterText::Finish() {
    // Cleared before the event so that a listener may call Play again and have the new reveal
    // continue.
    typing_ = false;
    finished.Invoke();
}

}  // namespace engine
