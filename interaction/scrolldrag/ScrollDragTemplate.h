// The steps the list drag sources share: the copy of an entry's template at the pointer, the
// selection highlight behind the entry, and the authoring of a template child from the entry.
#pragma once

#include "engine/core/GameObject.h"

namespace scrolldrag {

// An active copy of the template under the nearest canvas above the source, at the world point under
// the mouse; nullptr (logged with the owner's name) without a template or a canvas.
engine::GameObject* CopyAtPointer(engine::Component* source, engine::GameObject* tpl, const char* owner);
// Shows ItemSelectEffectBG behind the source's parent.
void HighlightEntry(engine::Component* source);
// The child "prefab" of the source (made at local position 0 and scale 1 when missing); without an
// image of its own it gets one with the source's picture, and the source's rect size.
engine::GameObject* TemplateChild(engine::Component* source);

}  // namespace scrolldrag
