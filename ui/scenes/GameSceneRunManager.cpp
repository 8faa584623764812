#include "ui/scenes/GameSceneRunManager.h"

#include "engine/core/Engine.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(GameSceneRunManager);

bool GameSceneRunManager::IsFirstClickExitBtn = true;

void GameSceneRunManager::Start() { engine::DontDestroyOnLoad(gameObject()); }
