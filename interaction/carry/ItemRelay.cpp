/*
 * Acts as a joint between two sequences: enabling it finishes one manager, starts the other and
 * completes its own step within the same call.
 */
#include "interaction/carry/ItemRelay.h"

#include "engine/core/Log.h"
#include "ui/steps/UIInteractiveManager.h"

void ItemRelay::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    // Switching off reaches the base class only, so the hand-over is not repeated when the step
    // ends.
    if (!value) return;
    if (engine::GameObject* end = endItem.Get()) {
        if (auto* manager = end->GetComponent<UIInteractiveManager>()) manager->Finish();
        else engine::Log::Info("endItem don't have UIInteractiveManager");
    }
    if (engine::GameObject* start = startItem.Get()) {
        if (auto* manager = start->GetComponent<UIInteractiveManager>()) manager->Play();
        else engine::Log::Info("startItem don't have UIInteractiveManager");
    }
    engine::Log::Info("ItemRelay finish");
    NextStep();
}
