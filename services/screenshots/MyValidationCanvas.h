// The photo preview: asks the screenshot package for a capture (at most once per 1.5 s), shows the
// picture with save, discard and share buttons, and saves (exports the files), discards or shares it.
// Reached through the static Instance by the photo button, the photo view and the photo studio.
//
// Without a capture manager in the scene, or without an active resolution, a capture, a save and a
// share log one line and do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenshotManager.h"

class MyValidationCanvas : public engine::Behaviour {
    ENGINE_COMPONENT(MyValidationCanvas, engine::Behaviour)
public:
    MyValidationCanvas() = default;
    MyValidationCanvas(const MyValidationCanvas&) = default;

    static inline engine::Ref<MyValidationCanvas> instance;
    static MyValidationCanvas* Instance() { return instance.Get(); }

    static constexpr const char* kShareFile = "shared img.png";
    static constexpr const char* kShareSubject = "Thanks for playing";
    static constexpr const char* kShareText = "Enjoy Game!";

    bool isInstance = false;
    engine::Ref<engine::ScreenshotManager> m_ScreenshotManager;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::RawImage> m_Texture;
    engine::Ref<engine::RectTransform> m_ImageContainer;  // not used
    engine::Ref<engine::Button> saveBtn;
    engine::Ref<engine::Button> cancelBtn;
    engine::Ref<engine::Button> shareBtn;

    void Capture();
    void CaptureWithHideBanner();
    void OnCaptureEndDelegate();
    void OnCaptureEndWithHideBannerDelegate();
    void OnDiscardCallback();
    void OnSaveCallback();
    void Share();

    // The capture manager: the field, else the first one of the loaded scenes (kept). Null, logged
    // when `why` is given, when there is none.
    engine::ScreenshotManager* Manager(const char* why = nullptr);

    // Shares the package's last picture as "shared img.png"; logs and does nothing without one.
    static void ShareLastPicture(engine::ScreenshotManager* manager);

    static void Reflect(engine::TypeBuilder<MyValidationCanvas>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    bool BeginCapture(engine::Action<> onEnd);
    engine::Coroutine ShareStep();
};
