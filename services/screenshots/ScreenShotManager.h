// The photo view beside a ViewDisplay: Show and Hide with the banner and the photo view's event,
// the preview, and the share of the last picture. `Instance` is the last manager created with
// isInstance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/ui/ScreenshotManager.h"

class MyValidationCanvas;

class ScreenShotManager : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotManager, engine::Behaviour)
public:
    ScreenShotManager() = default;
    ScreenShotManager(const ScreenShotManager&) = default;

    static inline engine::Ref<ScreenShotManager> Instance;

    bool isInstance = true;
    engine::Ref<engine::ScreenshotManager> captureSource;
    engine::Ref<MyValidationCanvas> validationCanvas;
    engine::Event<> FinishEvent;

    void Show();
    void Hide();
    void ShowPreview();
    void ShareImg();

    static void Reflect(engine::TypeBuilder<ScreenShotManager>& t);

protected:
    void Awake() override;

private:
    engine::Coroutine ShareStep();
};

// A second, minimal photo view: Show shows its ViewDisplay. `Instance` is the first one created.
class ScreenShotManager2 : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotManager2, engine::Behaviour)
public:
    ScreenShotManager2() = default;
    ScreenShotManager2(const ScreenShotManager2&) = default;

    static inline engine::Ref<ScreenShotManager2> instance;
    static ScreenShotManager2* Instance() { return instance.Get(); }

    void Show();

    static void Reflect(engine::TypeBuilder<ScreenShotManager2>& t);

protected:
    void Awake() override;
};
