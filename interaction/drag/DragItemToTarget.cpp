/*
 * Registers the component type; the class holds only scene references.
 */
#include "interaction/drag/DragItemToTarget.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DragItemToTarget);
