// Data assets: shared records that live outside the scenes (catalogues, tables, settings). One is
// made in code with DataAsset::Create<T>() or loaded by path with Resources::LoadAsset<T>(path) from
// a builder given to RegisterAsset(path, builder); a path gives one instance per engine, built and
// enabled (OnEnable) on its first load. Assets are held by a shared handle (Asset<T>): a component
// that holds one shares it with its copies, nothing copies the record itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;

    std::string name;

    // Makes an asset and enables it.
    template <class T, class... A>
    static std::shared_ptr<T> Create(A&&... args) {
        auto a = std::make_shared<T>(std::forward<A>(args)...);
        a->OnEnable();
        return a;
    }

    // Called when the asset is made by Create or first loaded by path: fills defaults.
    virtual void OnEnable() {}
};

template <class T>
using Asset = std::shared_ptr<T>;

// The assets by path of one engine.
class AssetStore : public Service {
public:
    // Makes the record for a path (not yet enabled: the store enables it on first load).
    using Builder = std::function<std::shared_ptr<DataAsset>()>;

    void Register(std::string path, Builder builder);
    // The asset at the path (built and enabled on first load), or nullptr for an unknown path or a
    // builder that made nothing.
    std::shared_ptr<DataAsset> Load(std::string_view path);

    static AssetStore& Get() { return Engine::Get().GetService<AssetStore>(); }

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> loaded_;
};

inline void RegisterAsset(std::string path, AssetStore::Builder builder) {
    AssetStore::Get().Register(std::move(path), std::move(builder));
}

}  // namespace engine
