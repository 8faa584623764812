/*
 * Logs each pointer entry as fixed text, then raises trigger.
 */
#include "ui/relays/PointerEnter.h"

#include "engine/core/Log.h"

void PointerEnter::OnPointerEnter(engine::PointerEventData& eventData) {
    engine::Log::Info("PointerEnter");
    trigger.Invoke();
}
