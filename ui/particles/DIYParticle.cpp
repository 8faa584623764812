#include "ui/particles/DIYParticle.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DIYParticle);
