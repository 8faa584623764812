// Templates by resource path, built on first load.
#include "engine/core/Resources.h"

#include "engine/core/EngineInternal.h"

namespace engine {

void Engine::RegisterResource(std::string path, TemplateBuilder builder) {
    resourceBuilders_[std::move(path)] = std::move(builder);
}

GameObject* Engine::LoadResource(std::string_view path) {
    auto t = resourceTemplates_.find(path);
    if (t != resourceTemplates_.end()) {
        // A template destroyed since its first load reads empty here and is built again below.
        if (GameObject* g = t->second.Get()) return g;
    }
    auto b = resourceBuilders_.find(path);
    if (b == resourceBuilders_.end() || !b->second) return nullptr;
    // The previous flag is restored rather than cleared, so a builder that loads another resource
    // stays in template mode afterwards. A failed build isn't stored, so the next load tries
    // again.
    bool was = buildingTemplate_;
    buildingTemplate_ = true;
    GameObject* g = nullptr;
    ENGINE_GUARD("template builder", g = b->second());
    buildingTemplate_ = was;
    if (!g) return nullptr;
    resourceTemplates_[std::string(path)] = g;
    return g;
}

}  // namespace engine
