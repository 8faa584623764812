/*
 * Looks for the fly upwards from the collider, so a collider on a child of the fly counts too;
 * Attack clears isActive, which makes later entries do nothing.
 */
#include "supermarket/cleaning/GhostPetTrigger.h"

#include "engine/physics/Collider2D.h"
#include "supermarket/cleaning/GhostItemCtrl.h"

void GhostPetTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    GhostItemCtrl* fly = other ? other->GetComponentInParent<GhostItemCtrl>() : nullptr;
    if (fly && fly->isActive && !fly->isDead) fly->Attack();
}
