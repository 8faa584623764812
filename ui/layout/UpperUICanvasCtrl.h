// Shifts an element by fixed margins on every screen: when it starts, its anchored position
// becomes the one it had plus (`leftMargin`, `topMargin`), 75 units down with the defaults.
// `rightMargin` and `bottomMargin` are kept for scene data and not applied.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class UpperUICanvasCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(UpperUICanvasCtrl, engine::Behaviour)
public:
    UpperUICanvasCtrl() = default;
    UpperUICanvasCtrl(const UpperUICanvasCtrl&) = default;

    float leftMargin = 0;
    float rightMargin = 0;
    float topMargin = -75;
    float bottomMargin = 10;
    engine::Ref<engine::RectTransform> rect;  // its own rectangle, taken when it starts
    engine::Vector2 posOld;                   // the anchored position it started with
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<UpperUICanvasCtrl>& t);

protected:
    void Start() override;
};
