/*
 * Logs each press with its object's name, then raises trigger.
 */
#include "ui/relays/PointerDown.h"

#include "engine/core/Log.h"

void PointerDown::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Log::Info("Pointer down " + gameObject()->name);
    trigger.Invoke();
}
