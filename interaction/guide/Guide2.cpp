#include "interaction/guide/Guide2.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(Guide2);
