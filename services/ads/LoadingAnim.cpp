/*
 * Runs the loading count frame by frame from Play until one of two exits: the opening ad, through
 * Stop and the ad manager, or Finish, which raises finEvent. Both exits clear isPlaying, so Update
 * does nothing more until the next Play.
 */
#include "services/ads/LoadingAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADManager.h"

void LoadingAnim::Reflect(engine::TypeBuilder<LoadingAnim>& t) {
    t.Method("Play", &LoadingAnim::Play)
        .Method("Stop", &LoadingAnim::Stop)
        .Method("Hide", &LoadingAnim::Hide)
        .Method("HideImmediately", &LoadingAnim::HideImmediately);
}

void LoadingAnim::Awake() { Instance = this; }

void LoadingAnim::Play() {
    if (ProgressBar2* bar = progressBar.Get()) bar->UpdateValue(1, animTime);
    isPlaying = true;
    animStartTime = engine::Time::time();
}

void LoadingAnim::Update() {
    if (!isPlaying) return;
    // An animTime of zero or less counts as complete at once, which avoids the division.
    const float t = animTime > 0 ? (engine::Time::time() - animStartTime) / animTime : 1.0f;
    if (engine::Text* txt = valueTxt.Get()) {
        // Halves go to the even percent (the default rounding mode).
        const int percent = static_cast<int>(std::nearbyint(std::clamp(t * 100.0f, 0.0f, 100.0f)));
        txt->SetText(std::to_string(percent) + "%");
    }
    // With animTime 7 this opens just after 2.1 s. It is tested before the end of the count, so a
    // flag set late still leads to the ad, and finEvent is not raised on this path.
    if (t > 0.3f && isStandbyShowAD) {
        Stop();
        if (MyADManager* ads = MyADManager::Instance.Get()) ads->ShowOpenAD();
    } else if (t >= 1) {
        // Cleared before Finish, so a finEvent listener that calls Play again is not undone.
        isPlaying = false;
        Finish();
    }
}

void LoadingAnim::Stop() {
    if (ProgressBar2* bar = progressBar.Get()) MyUGUI::Fade(bar->gameObject(), 0, 0);
    if (engine::Text* txt = valueTxt.Get()) MyUGUI::Fade(txt->gameObject(), 0, 0);
    isPlaying = false;
}

void LoadingAnim::Finish() {
    engine::Log::Info("loadinganim finish");
    MyUGUI::FadeWithRay(this, 0, 0.5f);
    finEvent.Invoke();
}

void LoadingAnim::Hide() { MyUGUI::FadeWithRay(this, 0, 0.5f); }

void LoadingAnim::HideImmediately() { MyUGUI::FadeWithRay(this, 0, 0); }
