// Scene loads by name or build index and the active scene, on the current engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/Engine.h"

namespace engine {

struct SceneManager {
    static void LoadScene(std::string_view name) { Engine::Get().LoadScene(name); }
    static void LoadScene(int index) { Engine::Get().LoadScene(index); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) { return Engine::Get().LoadSceneAsync(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index) { return Engine::Get().LoadSceneAsync(index); }
    static SceneInfo GetActiveScene() { return Engine::Get().activeScene(); }
    static int sceneCountInBuildSettings() { return Engine::Get().sceneCountInBuildSettings(); }
    // A second name of a registered scene (Engine::RegisterSceneAlias).
    static int RegisterSceneAlias(std::string alias, std::string_view target) {
        return Engine::Get().RegisterSceneAlias(std::move(alias), target);
    }
};

}  // namespace engine
