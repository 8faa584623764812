#include "minigames/RegisterMinigameTypes.h"

#include "engine/core/Type.h"
#include "minigames/JianDaoCtrl.h"

namespace minigames {

void RegisterTypes() { engine::RegisterComponentTypes<JianDaoCtrl>(); }

}  // namespace minigames
