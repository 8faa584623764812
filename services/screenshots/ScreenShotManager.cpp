/*
 * Opens and closes the photo view in a fixed order: banner first, then the event, then the
 * ViewDisplay beside the component. Hide raises FinishEvent only after these. The preview and the
 * share are separate paths that both go through MyValidationCanvas.
 */
#include "services/screenshots/ScreenShotManager.h"

#include "engine/core/Log.h"
#include "services/MyADManager.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotEvent.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

void ScreenShotManager::Reflect(engine::TypeBuilder<ScreenShotManager>& t) {
    t.Method("Show", &ScreenShotManager::Show)
        .Method("Hide", &ScreenShotManager::Hide)
        .Method("ShowPreview", &ScreenShotManager::ShowPreview)
        .Method("ShareImg", &ScreenShotManager::ShareImg);
}

void ScreenShotManager::Awake() {
    if (isInstance) Instance = this;
}

void ScreenShotManager::Show() {
    // The ad manager and the view are both optional; the event is sent even when neither is there.
    if (MyADManager* ads = MyADManager::Instance.Get()) ads->HideBanner();
    ScreenShotEvent::SendEvent(true);
    if (auto* view = GetComponent<ViewDisplay>()) view->Show();
}

void ScreenShotManager::Hide() {
    if (MyADManager* ads = MyADManager::Instance.Get()) ads->ShowBanner();
    ScreenShotEvent::SendEvent(false);
    if (auto* view = GetComponent<ViewDisplay>()) view->Hide();
    FinishEvent.Invoke();
}

void ScreenShotManager::ShowPreview() {
    MyValidationCanvas* preview = validationCanvas.Get();
    if (!preview) {
        engine::Log::Warning("ScreenShotManager: no preview");
        return;
    }
    preview->Capture();
    // The view component is added on demand, so the preview object needs no ViewItemDisplay of its
    // own beforehand.
    preview->gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
}

void ScreenShotManager::ShareImg() { StartCoroutine(ShareStep()); }

engine::Coroutine ScreenShotManager::ShareStep() {
    // The source is checked after the wait, so what counts is whether it still exists at the end
    // of the frame, not when ShareImg was called.
    co_await engine::Wait::EndOfFrame();
    if (!captureSource) {
        engine::Log::Warning("ScreenShotManager: no capture source, nothing shared");
        co_return;
    }
    MyValidationCanvas::ShareLastPicture(captureSource.Get());
}

void ScreenShotManager2::Reflect(engine::TypeBuilder<ScreenShotManager2>& t) { t.Method("Show", &ScreenShotManager2::Show); }

void ScreenShotManager2::Awake() {
    if (!instance) instance = this;
}

void ScreenShotManager2::Show() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Show();
}
