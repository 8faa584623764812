// A picture pressable only where it is opaque: when it starts it takes its object's image and sets
// the image's alpha hit-test threshold to 0.1, so presses on pixels of alpha below 0.1 pass through
// to what lies behind. Without an image it logs one line and does nothing.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class TransparentAreaClick : public engine::Behaviour {
    ENGINE_COMPONENT(TransparentAreaClick, engine::Behaviour)
public:
    TransparentAreaClick() = default;
    TransparentAreaClick(const TransparentAreaClick&) = default;

    static constexpr float kAlphaThreshold = 0.1f;

    engine::Ref<engine::Image> image;

    void Play() {}

    static void Reflect(engine::TypeBuilder<TransparentAreaClick>& t) { t.Method("Play", &TransparentAreaClick::Play); }

protected:
    void Start() override;
};
