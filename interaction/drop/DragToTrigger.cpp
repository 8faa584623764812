/*
 * Tests at the world position of `Point`, or not at all without one.
 */
#include "interaction/drop/DragToTrigger.h"

#include "engine/core/Transform.h"
void DragToTrigger::TriggerCheck() {
    if (engine::Transform* point = Point.Get()) TriggerCheck(point->position());
}
