// Base of every animation a drop target plays when a drag item reaches it. The default AnimPlay
// ends the hint, lets pointer hits pass through the item, freezes it (DragItemActionStart, which
// calls the item's ActionStart) and 1 s later makes it take hits again and lets it go on
// (DragItem::ContinueCtrl: the next target, or home and the finish). Subclasses replace AnimPlay with
// their own animation, freeze the item through DragItemActionStart, end by calling the item's
// ContinueCtrl (or BackHome) themselves and raise `finEvent` when their design calls for it.
//
// Overridable in order: AnimPlay, DragItemActionStart (each given the drag item's object), ShowGuide.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemAnimLauncher : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemAnimLauncher, engine::Behaviour)
public:
    DragItemAnimLauncher() = default;
    DragItemAnimLauncher(const DragItemAnimLauncher&) = default;

    engine::Event<> finEvent;  // raised by subclasses when their animation ends

    virtual void AnimPlay(engine::GameObject* targetGO);
    // Freezes the drag item: its ActionStart.
    virtual void DragItemActionStart(engine::GameObject* targetGO);
    // Nothing in the base; called by name by the second and third kind of trigger.
    virtual void ShowGuide() {}

    static void Reflect(engine::TypeBuilder<DragItemAnimLauncher>& t);

protected:
    // Takes the arrived item over for this animation: it stops taking pointer hits, is frozen
    // (DragItemActionStart), draws above its canvas and, when there is a `slot`, moves into it and
    // glides to its centre, unrotated, over `seatTime`.
    void SeatItem(engine::GameObject* targetGO, engine::Transform* slot, float seatTime);
};
