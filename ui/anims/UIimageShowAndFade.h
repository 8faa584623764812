// Blinks the picture on its own object: fades its colour alpha to 1 over `changeTime`, keeps it
// shown for `showTime`, fades it to 0, keeps it hidden for `hideTime`, and so on without end.
// Without a picture on its object it does not start by itself.
//
// Show and Hide restart the blink from that point: the chain they replace is dropped, so calling
// them while it runs never makes two blinks run at once.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class UIimageShowAndFade : public engine::Behaviour {
    ENGINE_COMPONENT(UIimageShowAndFade, engine::Behaviour)
public:
    UIimageShowAndFade() = default;
    UIimageShowAndFade(const UIimageShowAndFade&) = default;

    engine::Ref<engine::Image> image;  // taken from its own object at start-up
    float showTime = 1;                // fully shown
    float hideTime = 1;                // fully hidden
    float changeTime = 0;              // each fade
    bool autoStart = true;

    // Fade in, then Hide after showTime.
    void Show();
    // Fade out, then Show after hideTime.
    void Hide();

    static void Reflect(engine::TypeBuilder<UIimageShowAndFade>& t);

protected:
    void Start() override;

private:
    void FadeTo(float alpha);
    engine::Tween fade_;
    unsigned blink_ = 0;  // counts the restarts; an older chain's steps find it changed and stop
};
