// The hint calls of the drag item and its triggers, on the scene's Guide. Each needs a Guide in the
// scene: without one it logs "Guide is null" and does nothing.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

struct DragHints {
    // Guide::End: every hint graphic disappears.
    static void End();
    // The hand point hint (hand true) or the arrow hint at the world position.
    static void PointAt(engine::Vector3 position, bool hand);
    // A sliding-hand hint from one node to the other, repeated under the key.
    static void CreateAtLoop(engine::Transform* from, engine::Transform* to, const std::string& key);
    // Stops the repetition under the key.
    static void Cancel(const std::string& key);
};
