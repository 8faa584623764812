/*
 * Wraps the single name in a list for the engine's mask lookup.
 */
#include "foundation/scene/MyLayerMask.h"

#include <vector>

#include "engine/physics/LayerMask.h"

int MyLayerMask::Get(const std::string& layerName) { return engine::LayerMask::GetMask(std::vector<std::string>{layerName}); }
