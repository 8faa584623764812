#include "minigames/RegisterMinigameTypes.h"

#include "engine/core/Type.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/mabu/MaBuCaAnim.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "minigames/mabu/MaBuGame.h"

namespace minigames {

void RegisterTypes() {
    engine::RegisterComponentTypes<JianDaoCtrl>();
    // minigames/mabu/
    engine::RegisterComponentTypes<MaBuGame, MaBuCaAnim2, MaBuCaAnim>();
}

}  // namespace minigames
