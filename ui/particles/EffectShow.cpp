#include "ui/particles/EffectShow.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(EffectShow);
