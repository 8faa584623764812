// Scenes: registration by name, synchronous and asynchronous loads, the scene-change pass.
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/EngineInternal.h"

namespace engine {

// The returned build index is the position in scenes_, so registration order matters.
int Engine::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(scenes_.size()) - 1;
}

int Engine::RegisterSceneAlias(std::string alias, std::string_view target) {
    // Refusing names already in use keeps an alias from being hidden by an existing scene. The
    // target may itself be an alias, as only its index is stored.
    if (SceneIndex(alias) >= 0) {
        Log::Error("Scene alias '" + alias + "' refused: the name is taken");
        return -1;
    }
    int index = SceneIndex(target);
    if (index < 0) {
        Log::Error("Scene alias '" + alias + "' refused: no scene '" + std::string(target) + "'");
        return -1;
    }
    sceneAliases_.emplace_back(std::move(alias), index);
    return index;
}

int Engine::SceneIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    for (const auto& [alias, index] : sceneAliases_)
        if (alias == name) return index;
    return -1;
}

std::string Engine::SceneName(int index) const {
    return index >= 0 && index < static_cast<int>(scenes_.size()) ? scenes_[index].name : std::string();
}

SceneInfo Engine::activeScene() const {
    return {SceneName(activeSceneIndex_), activeSceneIndex_, activeSceneHandle_};
}

// Only queues; RunSceneChanges does the load. A synchronous load returns nullptr even when
// accepted, so null alone doesn't mean failure.
std::shared_ptr<AsyncOperation> Engine::QueueLoad(int index, bool async) {
    if (index < 0 || index >= static_cast<int>(scenes_.size())) return nullptr;
    std::shared_ptr<AsyncOperation> op;
    if (async) {
        op = std::make_shared<AsyncOperation>();
        op->sceneIndex = index;
        // At least one frame, whatever the setting, which also keeps the progress division valid.
        op->framesLeft = std::max(1, settings_.asyncLoadFrames);
    }
    pendingLoads_.push_back({index, op});
    return op;
}

int Engine::SceneIndexOrLog(std::string_view name) const {
    int i = SceneIndex(name);
    if (i < 0)
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings");
    return i;
}

void Engine::LoadScene(std::string_view name) {
    if (int i = SceneIndexOrLog(name); i >= 0) QueueLoad(i, false);
}

void Engine::LoadScene(int buildIndex) {
    // The range is tested again because QueueLoad returns nullptr for every synchronous load.
    if (!QueueLoad(buildIndex, false) && (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())))
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    int i = SceneIndexOrLog(name);
    return i < 0 ? nullptr : QueueLoad(i, true);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = QueueLoad(buildIndex, true);
    if (!op) Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return op;
}

void Engine::LoadSceneNow(std::string_view name) {
    if (int i = SceneIndexOrLog(name); i >= 0) DoLoadScene(i);
    // Outside any frame and any game code the old scene's memory can go at once.
    FreeGraveyard();
}

void Engine::RunSceneChanges() {
    if (pendingLoads_.empty()) return;
    std::vector<PendingLoad> pending;
    // Taking the queue first lets hooks and builders queue more loads without disturbing this
    // loop.
    pending.swap(pendingLoads_);
    std::vector<PendingLoad> keep;
    for (auto& p : pending) {
        if (!p.op) {
            DoLoadScene(p.index);
            continue;
        }
        AsyncOperation& op = *p.op;
        if (op.framesLeft > 0) {
            --op.framesLeft;
            int total = std::max(1, settings_.asyncLoadFrames);
            // Progress stops at 0.9 until activation: with three frames it reads 0.3, 0.6, 0.9.
            op.progress_ = 0.9f * static_cast<float>(total - op.framesLeft) / static_cast<float>(total);
        }
        // While activation is disallowed, the operation is kept and tested again on each pass.
        if (op.framesLeft == 0 && op.allowSceneActivation) {
            DoLoadScene(p.index);
            // Set after the load, so completed sees a finished operation while the scene's builder
            // still sees an unfinished one.
            op.progress_ = 1.0f;
            op.done_ = true;
            if (op.completed) ENGINE_GUARD("scene load completed", op.completed());
        } else {
            keep.push_back(p);
        }
    }
    // Loads queued by the hooks above wait for the next frame.
    keep.insert(keep.end(), pendingLoads_.begin(), pendingLoads_.end());
    // Waiting operations stay ahead of newly queued loads.
    pendingLoads_.swap(keep);
}

void Engine::DoLoadScene(int index) {
    int old = activeSceneHandle_;
    // Roots are collected before any is destroyed, so hooks that change objects_ can't upset the
    // walk. Objects with another scene handle are left alone.
    std::vector<Ref<GameObject>> roots;
    for (auto& g : objects_)
        if (g && g->sceneHandle_ == old && !g->transform_->parent_) roots.emplace_back(g.get());
    // Hooks of one root may destroy another: handles read empty then.
    for (auto& r : roots)
        if (GameObject* g = r.Get(); g && !g->destroyed()) DestroyObjectNow(g);
    // Each load takes a new handle, so reloading the same index still counts as a different scene.
    // The switch follows the destruction, so hooks run there still see the old scene as active.
    activeSceneHandle_ = nextSceneHandle_++;
    activeSceneIndex_ = index;
    {
        // The scope closes before sceneLoaded is raised, so listeners run outside the build.
        BuildScope scope;
        ENGINE_GUARD("scene builder", scenes_[index].builder());
    }
    sceneLoaded.Invoke(activeScene());
}

}  // namespace engine
