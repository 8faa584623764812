/*
 * Stands in for the hint calls with four stubs that ignore their arguments, log "Guide is null"
 * and leave the screen untouched.
 */
#include "interaction/drag/DragHints.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {
bool NoGuide() {
    engine::Log::Info("Guide is null");
    return true;
}
}  // namespace

void DragHints::End() { NoGuide(); }

void DragHints::PointAt(engine::Vector3, bool) { NoGuide(); }

void DragHints::CreateAtLoop(engine::Transform*, engine::Transform*, const std::string&) { NoGuide(); }

void DragHints::Cancel(const std::string&) { NoGuide(); }
