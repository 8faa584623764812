/*
 * Hooks a reload of the active scene, looked up by name at click time, to the button on the same
 * object; without a button it logs a warning and does nothing.
 */
#include "ui/scenes/ReloadScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneTransition.h"

void ReloadScene::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning("ReloadScene: no button on " + gameObject()->name);
        return;
    }
    button->onClick.AddListener(engine::Action<>::Owned(this, [] { Reload(); }));
}

void ReloadScene::Reload() { engine::SceneTransition::LoadScene(engine::SceneManager::GetActiveScene().name); }
