#include "ui/relays/PointerDown.h"

#include "engine/core/Log.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(PointerDown);

void PointerDown::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Log::Info("Pointer down " + gameObject()->name);
    trigger.Invoke();
}
