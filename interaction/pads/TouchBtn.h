// A press-and-hold button: a press on it starts holding, and while the button is held `value` grows
// by the frame time / `touchTime`, raising `valueChangeEvent`. A release stops it and shows the point
// hint on the button again; holds add up (the value is never reset) until it reaches 1.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragEvents.h"

class TouchBtn : public engine::Behaviour {
    ENGINE_COMPONENT(TouchBtn, engine::Behaviour)
public:
    TouchBtn() = default;
    TouchBtn(const TouchBtn&) = default;

    float touchTime = 3;  // seconds of holding to reach 1
    FloatEvent valueChangeEvent;
    float value = 0;
    bool isPlaying = false;  // being held
    engine::Event<> finEvent;

    // The point hint on the button.
    void Play();
    void TouchStart() { isPlaying = true; }
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<TouchBtn>& t);

protected:
    void Start() override;
    void Update() override;
};
