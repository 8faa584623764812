/*
 * Holds just the type macro for a component without code of its own.
 */
#include "ui/steps/UIInteractiveCreate.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(UIInteractiveCreate);
