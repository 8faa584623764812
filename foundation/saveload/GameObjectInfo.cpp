/*
 * Copies the object's name at the moment of the call; renaming the object afterwards leaves
 * valueName as it was.
 */
#include "foundation/saveload/GameObjectInfo.h"

void GameObjectInfo::EditorInitWithSelf() { valueName = gameObject()->name; }
