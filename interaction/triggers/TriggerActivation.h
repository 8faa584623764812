// Marker of an object that point casts may find (a 2D box collider sits beside it). An activation
// raises `OnTrigger`; with `oneTime` the marker disables itself and loses its collider at the first
// activation, so later casts no longer find the object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/triggers/TriggerEvent.h"

class TriggerActivation : public engine::Behaviour {
    ENGINE_COMPONENT(TriggerActivation, engine::Behaviour)
public:
    bool oneTime = false;
    TriggerEvent OnTrigger;

    // Activation at the position (0, 0, 0).
    void Activation(engine::GameObject* go);
    // Writes "Activation 1 time" and raises `OnTrigger` with the position and the object.
    void Activation(engine::Vector3 pos, engine::GameObject* go);
    // Gives the object a box collider when it has none: 100 x 100, or the pixel size of its image's
    // sprite texture.
    void EditorInit();

    static void Reflect(engine::TypeBuilder<TriggerActivation>& t);
};
