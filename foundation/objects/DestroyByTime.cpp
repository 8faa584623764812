#include "foundation/objects/DestroyByTime.h"

#include "engine/core/Engine.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DestroyByTime);

void DestroyByTime::Start() { Invoke("DestorySelf", time); }

void DestroyByTime::DestorySelf() { engine::Destroy(gameObject()); }
