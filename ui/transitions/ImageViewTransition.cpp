/*
 * Shows a cover, switches two screens beneath it and takes the cover away, with each step after
 * the first driven by timers that Play starts. Step2 and AfterMsg read the screen and message
 * fields when they fire, 0.5 s and 1 s after Play, so the fields must stay set until then; a Clear
 * in between leaves nothing to switch or send.
 */
#include "ui/transitions/ImageViewTransition.h"

#include "engine/core/Engine.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADManager.h"
#include "ui/transitions/ScreenSwitch.h"

ImageViewTransition* ImageViewTransition::Instance() {
    if (auto* found = engine::FindObjectOfType<ImageViewTransition>()) return found;
    return engine::GameObject::Create("BlackView")->AddComponent<ImageViewTransition>();
}

void ImageViewTransition::OnEnable() {
    // Hides the cover at the first enabling only: a later one may come while a transition runs and
    // must not take away the cover that Play has shown.
    if (prepared_) return;
    prepared_ = true;
    MyUGUI::FadeWithRay(this, 0, 0);
}

void ImageViewTransition::Play() {
    MyADManager::StaticHideBanner();
    MyUGUI::FadeWithRay(this, 1, 0);
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this] { Step2(); }));
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] {
                           MyUGUI::FadeWithRay(this, 0, 0);
                           MyADManager::StaticShowBanner();
                       }));
    Invoke("AfterMsg", 1.0f);
}

void ImageViewTransition::Play(engine::Action<> centerAction, engine::Action<> finAction) {
    Play();
    MySuperInvoke::Run(0.5f, std::move(centerAction));
    MySuperInvoke::Run(1.0f, std::move(finAction));
}

void ImageViewTransition::Step2() { screen_switch::Switch(beforeOpenMsg, canvasOld, canvasNew); }

void ImageViewTransition::Clear() {
    canvasOld.Reset();
    canvasNew.Reset();
    beforeOpenMsg = MyMessage();
    afterOpenMsg = MyMessage();
}

void ImageViewTransition::Reflect(engine::TypeBuilder<ImageViewTransition>& t) {
    t.Method("Play", static_cast<void (ImageViewTransition::*)()>(&ImageViewTransition::Play))
        .Method("Step2", &ImageViewTransition::Step2)
        .Method("AfterMsg", &ImageViewTransition::AfterMsg)
        .Method("Clear", &ImageViewTransition::Clear);
}
