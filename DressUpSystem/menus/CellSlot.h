// The icon slot of a dress menu cell: a child "slot" of the node (made when missing) holding one copy
// of the icon template.
#pragma once

#include "engine/core/GameObject.h"

namespace CellSlot {

// Empties the node's "slot" (made when missing, at anchored position 0 and scale 1), last child
// first; with a template, its copy under "slot" at anchored position 0 and scale 1 is returned.
engine::GameObject* SetPrefab(engine::Transform* node, engine::GameObject* prefab);

// The size of the object's rectangle (0 for none).
engine::Vector2 SizeOf(const engine::GameObject* g);

}  // namespace CellSlot
