// The collider kind of action trigger: each armed frame a point cast at the check point looks for
// trigger markers (TriggerActivation). With an empty target list every marker found counts (cast on
// `castLayerMask` when it is set); with targets only markers on target nodes count. Each one found
// raises `InTriggerEvent` with the check point and the marker's object; a frame that finds none
// raises `OutTriggerEvent`. Nothing else happens: no launcher, no removal, no finMsg.
#pragma once

#include "engine/physics/LayerMask.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/triggers/TriggerEvent.h"

class TriggerActivation;

class ItemActionTrigger3 : public ItemActionTrigger {
    ENGINE_COMPONENT(ItemActionTrigger3, ItemActionTrigger)
public:
    ItemActionTrigger3() = default;
    ItemActionTrigger3(const ItemActionTrigger3&) = default;

    engine::LayerMask castLayerMask;  // none: the default cast layers
    Vector3GOEvent InTriggerEvent;
    engine::Event<> OutTriggerEvent;

    void SetActive() override;
    // The test at the current check point, or at the given point.
    void TriggerCheck();
    void TriggerCheck(engine::Vector3 position);
    // Raises InTriggerEvent with the position and the marker's object.
    void InTrigger(engine::Vector3 position, TriggerActivation* trigger);
    void OutTrigger();

    static void Reflect(engine::TypeBuilder<ItemActionTrigger3>& t);

protected:
    void Update() override;
};
