// Wobbles its node (a punch rotation) whenever nobody has pressed it for `waitTime` seconds of game
// time. 0.1 s after start-up it listens to the click of the button and to the presses relayed by the
// PointerDown on its object (each where present); each press restarts the quiet time.
#pragma once

#include "engine/core/GameObject.h"

class UILongTimeReminder : public engine::Behaviour {
    ENGINE_COMPONENT(UILongTimeReminder, engine::Behaviour)
public:
    UILongTimeReminder() = default;
    UILongTimeReminder(const UILongTimeReminder&) = default;

    float lastReminderTime = 0;  // game time of the last press or wobble
    float waitTime = 5;          // quiet time before a wobble

    void UpdateReminderTime();
    // The listener of presses.
    void ActionOneTime();
    // Adds the press listeners (called by name 0.1 s after start-up).
    void InitInvoke();

    static void Reflect(engine::TypeBuilder<UILongTimeReminder>& t);

protected:
    void Start() override;
    void Update() override;
};
