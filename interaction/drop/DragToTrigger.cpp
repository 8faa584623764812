#include "interaction/drop/DragToTrigger.h"

#include "engine/core/Transform.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DragToTrigger);

void DragToTrigger::TriggerCheck() {
    if (engine::Transform* point = Point.Get()) TriggerCheck(point->position());
}
