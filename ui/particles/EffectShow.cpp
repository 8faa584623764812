#include "ui/particles/EffectShow.h"

#include "foundation/GameComponent.h"
#include "ui/particles/DIYParticle.h"

GAME_COMPONENT_TYPE(EffectShow);
GAME_COMPONENT_TYPE(DIYParticle);
