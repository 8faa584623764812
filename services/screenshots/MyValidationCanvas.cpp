/*
 * Runs a photo from request to preview and on to saving or sharing. BeginCapture subscribes one of
 * two end handlers to the screenshot package and starts the capture; when the package reports the
 * end, the handler unsubscribes itself, puts the picture in the view and opens it. The buttons
 * wired in Start then export, share or dismiss, each asking the package for its data, so no copy
 * of the picture is kept in a field of its own.
 */
#include "services/screenshots/MyValidationCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "services/MyADManager.h"
#include "ui/views/ViewItemDisplay.h"

void MyValidationCanvas::Reflect(engine::TypeBuilder<MyValidationCanvas>& t) {
    t.Method("Capture", &MyValidationCanvas::Capture)
        .Method("CaptureWithHideBanner", &MyValidationCanvas::CaptureWithHideBanner)
        .Method("OnDiscardCallback", &MyValidationCanvas::OnDiscardCallback)
        .Method("OnSaveCallback", &MyValidationCanvas::OnSaveCallback)
        .Method("Share", &MyValidationCanvas::Share);
}

void MyValidationCanvas::Awake() {
    // The first flagged preview to wake takes the static slot; later ones leave it alone.
    if (isInstance && !instance) instance = this;
}

void MyValidationCanvas::Start() {
    // Each button is optional; an unset one is skipped.
    if (auto* b = saveBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MyValidationCanvas::OnSaveCallback));
    if (auto* b = cancelBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &MyValidationCanvas::OnDiscardCallback));
    if (auto* b = shareBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MyValidationCanvas::Share));
}

engine::ScreenshotManager* MyValidationCanvas::Manager(const char* why) {
    // Searches only while the field is empty, so a manager set in the scene data wins.
    if (!m_ScreenshotManager) m_ScreenshotManager = engine::FindObjectOfType<engine::ScreenshotManager>();
    engine::ScreenshotManager* m = m_ScreenshotManager.Get();
    if (!m && why) engine::Log::Warning(std::string("MyValidationCanvas: no screenshot manager, ") + why);
    return m;
}

bool MyValidationCanvas::BeginCapture(engine::Action<> onEnd) {
    if (!LimitExec::Instance()->IsUsable("Capture", 1.5f, this)) return false;
    engine::ScreenshotManager* m = Manager("no capture");
    if (!m) return false;
    // Checked before subscribing, so a refused capture leaves no end handler waiting for someone
    // else's capture.
    if (!m->GetFirstActiveResolution()) {
        engine::Log::Warning("MyValidationCanvas: no active resolution, no capture");
        return false;
    }
    m->onCaptureEnd.RemoveListener(onEnd);  // one subscription per capture
    // Must precede Capture, so that the handler is in place whenever the end is reported.
    m->onCaptureEnd.AddListener(onEnd);
    m->Capture();
    return true;
}

void MyValidationCanvas::Capture() { BeginCapture(engine::Action<>::Method(this, &MyValidationCanvas::OnCaptureEndDelegate)); }

void MyValidationCanvas::CaptureWithHideBanner() {
    // The banner is hidden only when a capture really began, because the end handler is what shows
    // it again. A second call within 1.5 s is refused and must leave the banner alone.
    if (BeginCapture(engine::Action<>::Method(this, &MyValidationCanvas::OnCaptureEndWithHideBannerDelegate)))
        MyADManager::StaticHideBanner();
}

void MyValidationCanvas::OnCaptureEndDelegate() {
    engine::ScreenshotManager* m = Manager();
    if (!m) return;
    // Unsubscribes after one use, so captures started elsewhere on the same manager do not open
    // this preview.
    m->onCaptureEnd.RemoveListener(engine::Action<>::Method(this, &MyValidationCanvas::OnCaptureEndDelegate));
    // Set before Show, so the view opens with the new picture.
    if (auto* picture = m_Texture.Get()) picture->SetTexture(m->GetLastScreenshotTexture());
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
    if (auto* canvas = m_Canvas.Get()) canvas->SetEnabled(true);
}

void MyValidationCanvas::OnCaptureEndWithHideBannerDelegate() {
    // Comes before the manager check, so the banner returns even if the manager is gone by now.
    MyADManager::StaticShowBanner();
    if (engine::ScreenshotManager* m = Manager())
        m->onCaptureEnd.RemoveListener(engine::Action<>::Method(this, &MyValidationCanvas::OnCaptureEndWithHideBannerDelegate));
    // The shared part removes only the plain handler, which is why this one has just removed
    // itself.
    OnCaptureEndDelegate();
}

void MyValidationCanvas::OnDiscardCallback() {
    MyPlaySound::Play("daojuchuxian");
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->Hide();
}

void MyValidationCanvas::OnSaveCallback() {
    if (engine::ScreenshotManager* m = Manager("nothing saved")) m->ExportToFiles();
    // Closes the preview whether or not there was a manager to export with.
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->Hide();
}

void MyValidationCanvas::Share() { StartCoroutine(ShareStep()); }

engine::Coroutine MyValidationCanvas::ShareStep() {
    // Puts the share off to the end of the frame; the manager is looked up only after the wait.
    co_await engine::Wait::EndOfFrame();
    if (engine::ScreenshotManager* m = Manager("nothing shared")) ShareLastPicture(m);
}

void MyValidationCanvas::ShareLastPicture(engine::ScreenshotManager* manager) {
    std::shared_ptr<engine::Texture2D> picture = manager ? manager->GetLastScreenshotTexture() : nullptr;
    if (!picture) {
        engine::Log::Warning("Share: no picture, nothing shared");
        return;
    }
    engine::ScreenshotManager::ShareTexture(*picture, kShareFile, kShareSubject, kShareText);
}
