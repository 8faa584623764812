// The opening and closing every box animation (Item2BoxAnim and its kin) shares. Opening: the hints
// end, the dragged object's group (added when missing) stops blocking pointer hits and the launcher's
// DragItemActionStart makes the item busy. Closing: the group blocks pointer hits again and
// DragItem::ContinueCtrl lets the item go on (to its next target, or home). A dragged object that is
// gone is logged at the opening and skipped at the closing.
#pragma once

#include "engine/core/GameObject.h"

class DragItem;
class DragItemAnimLauncher;

namespace boxanim {

// The opening; false (logged "dragItem is null") when there is no live dragged object.
bool Open(DragItemAnimLauncher& launcher, engine::GameObject* targetGO);
// The closing.
void Close(engine::GameObject* targetGO);

}  // namespace boxanim
