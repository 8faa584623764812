#include "ui/relays/PointerEnter.h"

#include "engine/core/Log.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(PointerEnter);

void PointerEnter::OnPointerEnter(engine::PointerEventData& eventData) {
    engine::Log::Info("PointerEnter");
    trigger.Invoke();
}
