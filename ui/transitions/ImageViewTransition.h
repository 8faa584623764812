// Swaps one screen for another under a cover picture placed in the scene (the component sits on the
// cover): Play hides the advertising banner and shows the cover at once (it then takes the pointer),
// switches the screens 0.5 s later (Step2), removes the cover at once and shows the banner again at
// 1 s, and sends `afterOpenMsg` at 1 s (a delayed call by name). When first enabled the cover is
// hidden and lets the pointer through. All in scaled time.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ImageViewTransition : public engine::Behaviour {
    ENGINE_COMPONENT(ImageViewTransition, engine::Behaviour)
public:
    ImageViewTransition() = default;
    ImageViewTransition(const ImageViewTransition&) = default;

    engine::Ref<engine::Transform> canvasOld;
    engine::Ref<engine::Transform> canvasNew;
    MyMessage beforeOpenMsg;
    MyMessage afterOpenMsg;

    // The first transition in the loaded scenes, else a new object "BlackView" carrying one (no
    // picture: the timing, switch and banner calls still happen).
    static ImageViewTransition* Instance();

    void Play();
    // Play, then centerAction 0.5 s and finAction 1 s later (delayed calls).
    void Play(engine::Action<> centerAction, engine::Action<> finAction);
    void Step2();
    void AfterMsg() { afterOpenMsg.SendMessage(); }
    void Clear();

    static void Reflect(engine::TypeBuilder<ImageViewTransition>& t);

protected:
    void OnEnable() override;

private:
    bool prepared_ = false;
};
