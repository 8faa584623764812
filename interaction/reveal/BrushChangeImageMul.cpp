#include "interaction/reveal/BrushChangeImageMul.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(BrushChangeImageMul);
