/*
 * Keeps one builder per path and caches the asset it makes on the first load.
 */
#include "engine/core/DataAsset.h"

#include "engine/core/EngineInternal.h"

namespace engine {

void AssetStore::Register(std::string path, Builder builder) {
    // The cached asset goes with its old builder, so the next load builds afresh; handles already
    // given out keep the former one.
    loaded_.erase(path);
    builders_[std::move(path)] = std::move(builder);
}

std::shared_ptr<DataAsset> AssetStore::Load(std::string_view path) {
    auto l = loaded_.find(path);
    if (l != loaded_.end()) return l->second;
    auto b = builders_.find(path);
    if (b == builders_.end() || !b->second) return nullptr;
    std::shared_ptr<DataAsset> a;
    ENGINE_GUARD("asset builder", a = b->second());
    if (!a) return nullptr;
    if (a->name.empty()) a->name = std::string(path);
    // Cached before OnEnable, so a hook that loads its own path gets this asset instead of
    // building another.
    loaded_[std::string(path)] = a;
    ENGINE_GUARD("asset OnEnable", a->OnEnable());
    return a;
}

}  // namespace engine

namespace engine {

std::shared_ptr<DataAsset> LoadDataAsset(std::string_view path) { return AssetStore::Get().Load(path); }

}  // namespace engine
