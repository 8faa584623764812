// The menus of the places that offer a choice (the gym's machines, the restaurant's recipes): entry
// buttons, a lock picture over each entry not yet available, and the staged unlock of the entry that
// becomes available on this visit.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace place_menu {

// The entry's button object; null past the list or when it is gone.
engine::GameObject* Button(const std::vector<engine::Ref<engine::Button>>& buttons, int index);
// The entry's lock picture; null past the list or when it is gone.
engine::Transform* Lock(const std::vector<engine::Ref<engine::Transform>>& locks, int index);
// Whether the menu's pack takes presses (through its group).
void SetBlocking(engine::GameObject* pack, bool blocks);
// The staged unlock of entry `index`: the pack stops taking presses; 0.5 s later the burst plays at
// the entry's button with "解锁"; 0.25 s after that the button shows, its lock hides and the pack takes
// presses again. The steps belong to `owner` (skipped once it is gone) and read the lists it holds.
void StageUnlock(const engine::Object* owner, int index, const engine::Ref<engine::ParticleSystem>& burst,
                 const std::vector<engine::Ref<engine::Button>>& buttons,
                 const std::vector<engine::Ref<engine::Transform>>& locks, const engine::Ref<engine::GameObject>& pack);

}  // namespace place_menu
