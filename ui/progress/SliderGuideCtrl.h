// A hint view whose hand starts along its path 0.8 s after the view is shown.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class UIMovePath;

class SliderGuideCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(SliderGuideCtrl, engine::Behaviour)
public:
    SliderGuideCtrl() = default;
    SliderGuideCtrl(const SliderGuideCtrl&) = default;

    engine::Ref<UIMovePath> movePath;
    engine::Event<> finEvent;

    // Shows the view; 0.8 s later the hand starts again from its first point.
    void Play();
    // Hides the view and stops the hand where it is.
    void Hide();
    void Finish();

    static void Reflect(engine::TypeBuilder<SliderGuideCtrl>& t);

protected:
    void OnEnable() override;

private:
    bool played_ = false;
};
