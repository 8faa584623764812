// Base of every step of an interactive step sequence (UIInteractiveManager). The manager calls, in
// this order: Init once when it starts, SetEnable(false) whenever the step is not the one running,
// Play to start it. The step ends itself with NextStep, which moves the nearest manager on its
// object or above it to the next step.
//
// NextStep moves the sequence on only while this step is the one running, so a late delayed call or
// a completion that arrives after the step was switched off cannot skip steps. Switching a step off
// also cancels its own pending delayed calls by name.
#pragma once

#include "engine/core/GameObject.h"

class UIInteractiveManager;

class UIInteractiveItem : public engine::Behaviour {
    ENGINE_COMPONENT(UIInteractiveItem, engine::Behaviour)
public:
    UIInteractiveItem() = default;
    UIInteractiveItem(const UIInteractiveItem&) = default;

    // The object the step acts on (scene data, or found on first use by This()).
    engine::Ref<engine::GameObject> InteractiveItem;

    // Set-up, once, when the manager starts.
    virtual void Init() {}
    // Switches the step component on or off (off also cancels its pending delayed calls by name).
    virtual void SetEnable(bool value);
    // Starts the step: switches it on.
    virtual void Play();
    // Ends the step: the manager plays the next one, when this step is the one running.
    virtual void NextStep();

    // InteractiveItem when set; else, with the manager on the step's own object, that object's
    // parent; else, with the manager on the step's parent, that parent; else the step's own object.
    // The answer is kept in InteractiveItem.
    engine::GameObject* This();

    // The nearest manager on the step's object or above it.
    UIInteractiveManager* Manager() const;

    static void Reflect(engine::TypeBuilder<UIInteractiveItem>& t);
};
