// Point-in-trigger test by a zero-length 2D line cast at a check point, held as a plain record by
// its owner, which calls Check every frame. The cast runs only after the point moved more than
// `DetectionErrorValue` since the last cast. A cast that finds a trigger raises `InTriggerEvent`
// (again after each such move inside); one that finds none raises `OutTriggerEvent` once per change
// to outside. The record starts inside, so the first cast that finds nothing raises the leave event.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "interaction/triggers/TriggerEvent.h"

struct MyTriggerCheck {
    bool isInTrigger = true;
    // The objects to find; empty means any object carrying a TriggerActivation.
    std::vector<engine::Ref<engine::GameObject>> targetTriggers;
    // Limits the cast when `targetTriggers` is empty and the mask is not.
    engine::LayerMask castLayerMask;
    engine::Ref<engine::Transform> checkPoint;
    TriggerEvent InTriggerEvent;
    engine::Event<> OutTriggerEvent;
    engine::Vector3 lastPos;
    float DetectionErrorValue = 0.2f;  // world units

    // An empty check point becomes the parent's node; every listed target gets a TriggerActivation
    // and a box collider the size of its image rectangle (100 x 100 without an image).
    void InitWithGO(engine::GameObject* parent);
    void Check();
    void InTriggerActionInvoke(engine::Vector3 position, engine::GameObject* collisionGO);
    void OutTriggerActionInvoke();

private:
    bool IsTarget(const engine::GameObject* obj) const;
    bool missingCheckPointLogged_ = false;
};
