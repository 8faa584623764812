// Engine-wide lists of the UI module: enabled cameras and canvases in the order they were enabled.
// Entries are handles; destroyed ones read empty and are dropped on the next compaction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Camera;
class Canvas;

class UIRegistry : public Service {
public:
    static UIRegistry& Get() { return Engine::Get().GetService<UIRegistry>(); }

    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    const std::vector<Ref<Camera>>& cameras() const { return cameras_; }
    const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
    uint64_t NextSequence() { return ++sequence_; }

private:
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Canvas>> canvases_;
    uint64_t sequence_ = 0;
};

}  // namespace engine
