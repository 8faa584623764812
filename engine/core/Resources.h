// Templates and data assets by resource path, on the current engine.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class DataAsset;
// The data asset at the path on the current engine (see DataAsset.h), or nullptr.
std::shared_ptr<DataAsset> LoadDataAsset(std::string_view path);

struct Resources {
    static GameObject* Load(std::string_view path) { return Engine::Get().LoadResource(path); }
    // The data asset at the path when it is a T (include DataAsset.h), else nullptr.
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadDataAsset(path));
    }
};

}  // namespace engine
