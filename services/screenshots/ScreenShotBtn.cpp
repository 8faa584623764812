/*
 * Takes a photo from a button, with the ad banner out of the way. Click hides the banner, waits
 * 0.01 s, plays the shutter sound and asks the preview for a capture, then shows the banner after
 * another 0.01 s. Two small components let scene data open the photo view or play the same sound.
 */
#include "services/screenshots/ScreenShotBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "services/MyADManager.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotManager.h"

void ScreenShotBtn::Reflect(engine::TypeBuilder<ScreenShotBtn>& t) {
    t.Method("Click", &ScreenShotBtn::Click).Method("Finish", &ScreenShotBtn::Finish);
}

void ScreenShotBtn::Start() {
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action<>::Method(this, &ScreenShotBtn::Click));
}

void ScreenShotBtn::Click() {
    MyADManager::StaticHideBanner();
    MySuperInvoke::Run(0.01f, engine::Action<>::Owned(this, [] {
        MyPlaySound::Play(kShutterSound);
        // Uses the plain Capture because the banner is handled here.
        if (MyValidationCanvas* preview = MyValidationCanvas::Instance())
            preview->Capture();
        else
            engine::Log::Warning("ScreenShotBtn: no preview");
        // Runs whether or not a preview was found, and captures nothing, so it does not need the
        // button to still exist.
        MySuperInvoke::Run(0.01f, engine::Action<>([] { MyADManager::StaticShowBanner(); }));
    }));
}

void ScreenShotShowBtn::Reflect(engine::TypeBuilder<ScreenShotShowBtn>& t) {
    t.Method("ShowScreenShot", &ScreenShotShowBtn::ShowScreenShot);
}

void ScreenShotShowBtn::ShowScreenShot() {
    // Without a photo view the call does nothing.
    if (ScreenShotManager* view = ScreenShotManager::Instance.Get()) view->Show();
}

void ScreenshotSound::Reflect(engine::TypeBuilder<ScreenshotSound>& t) { t.Method("Sound", &ScreenshotSound::Sound); }

void ScreenshotSound::Sound() {
    engine::Log::Info("ScreenShot Sound");
    MyPlaySound::Play(ScreenShotBtn::kShutterSound);
}
