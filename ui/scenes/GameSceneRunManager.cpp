/*
 * Defines the exit-press flag and makes the manager's object persistent at Start.
 */
#include "ui/scenes/GameSceneRunManager.h"

#include "engine/core/Engine.h"

bool GameSceneRunManager::IsFirstClickExitBtn = true;

void GameSceneRunManager::Start() { engine::DontDestroyOnLoad(gameObject()); }
