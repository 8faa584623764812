/*
 * Turns the first trigger hit into a finished target, working from the object's own state outwards
 * to the board's StepFinish.
 */
#include "interaction/boards/ItemFinish.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/triggers/TriggerActivation.h"

void ItemFinish::Start() {
    auto* trigger = gameObject()->GetOrAddComponent<TriggerActivation>();
    trigger->OnTrigger.AddListener(engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &ItemFinish::OnHit));
}

void ItemFinish::OnHit(engine::Vector3, engine::GameObject*) {
    // Set before anything is called, so the event's listeners, "Show" and the board check all see
    // this target as finished.
    isFinish = true;
    TriggerEvent.Invoke();
    // Switched off at once, so a cast later in this frame no longer finds the target.
    if (auto* trigger = GetComponent<TriggerActivation>()) {
        trigger->SetEnabled(false);
        engine::Destroy(trigger);
    }
    if (auto* collider = GetComponent<engine::Collider2D>()) {
        collider->SetEnabled(false);
        engine::Destroy(collider);
    }
    gameObject()->SendMessage("Show");
    // Comes last, so the target already has its new look and takes no more hits if this check
    // finishes the board.
    if (StepFinish* finisher = stepFinish.Get()) finisher->FinishCheck();
}
