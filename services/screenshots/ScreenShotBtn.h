// The photo buttons and the shutter sound.
//  - ScreenShotBtn (on a button): a tap hides the banner, 0.01 s later plays "拍照" and asks the
//    registered preview to capture, 0.01 s after that shows the banner again.
//  - ScreenShotShowBtn: ShowScreenShot opens the photo view (ScreenShotManager's Instance).
//  - ScreenshotSound: Sound logs "ScreenShot Sound" and plays "拍照".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class ScreenShotBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotBtn, engine::Behaviour)
public:
    ScreenShotBtn() = default;
    ScreenShotBtn(const ScreenShotBtn&) = default;

    static constexpr const char* kShutterSound = "拍照";
    engine::Event<> finEvent;

    void Click();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ScreenShotBtn>& t);

protected:
    void Start() override;
};

class ScreenShotShowBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotShowBtn, engine::Behaviour)
public:
    void ShowScreenShot();
    static void Reflect(engine::TypeBuilder<ScreenShotShowBtn>& t);
};

class ScreenshotSound : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenshotSound, engine::Behaviour)
public:
    void Sound();
    static void Reflect(engine::TypeBuilder<ScreenshotSound>& t);
};
