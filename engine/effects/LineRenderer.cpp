/*
 * Stores and returns line points by index; each access checks the index first and logs a bad one
 * instead of touching the vector.
 */
#include "engine/effects/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
void LogIndex(const char* what, int index, int count) {
    Log::Error(std::string("LineRenderer.") + what + ": index " + std::to_string(index) + " is out of bounds (" +
               std::to_string(count) + " positions)");
}
}  // namespace

// The sign is tested before the cast, since -1 as a size_t would be a huge size that resize cannot
// satisfy.
void LineRenderer::SetPositionCount(int n) { positions_.resize(n > 0 ? static_cast<size_t>(n) : 0); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        LogIndex("SetPosition", index, positionCount());
        return;
    }
    positions_[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        LogIndex("GetPosition", index, positionCount());
        return {};
    }
    return positions_[index];
}

}  // namespace engine
