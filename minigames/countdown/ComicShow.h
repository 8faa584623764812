// A story comic: Play shows the panel (its own ViewItemDisplay) and 0.5 s later the text view over it.
// A tap on the close area (the button of `wenZiViewCloseBtn`) plays "click_btn", hides the text view
// at once and the panel 0.5 s later, and sends `finMsg` 1 s after the tap. Taps less than 1 s of game
// time after the last accepted one are ignored, so a double tap closes once and sends once.
// EditorInit is the authoring step that makes the panel full-screen with a transparent close area.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ComicShow : public engine::Behaviour {
    ENGINE_COMPONENT(ComicShow, engine::Behaviour)
public:
    ComicShow() = default;
    ComicShow(const ComicShow&) = default;

    MyMessage finMsg;
    engine::Ref<engine::Transform> wenZiView;
    engine::Ref<engine::Transform> wenZiViewCloseBtn;
    float lastClickTime = 0;

    void Play();
    void CloseBtnClick();
    // Authoring: the panel's view fades, the panel fills the screen, and a full-screen transparent
    // close button exists ("nextBtn" when none was set); the text view gets a view when it has none.
    void EditorInit();

    static void Reflect(engine::TypeBuilder<ComicShow>& t);

protected:
    void Start() override;
};
