#include "minigames/RegisterMinigameTypes.h"

#include "engine/core/Type.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/countdown/ComicShow.h"
#include "minigames/countdown/CountDown.h"
#include "minigames/countdown/CountDown2.h"

namespace minigames {

void RegisterTypes() { engine::RegisterComponentTypes<JianDaoCtrl, CountDown, CountDown2, ComicShow>(); }

}  // namespace minigames
