#include "foundation/objects/TimedDestroy.h"

#include "engine/core/Engine.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(TimedDestroy);

void TimedDestroy::Start() { engine::Destroy(gameObject(), 3.0f); }
