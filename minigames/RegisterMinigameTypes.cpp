#include "minigames/RegisterMinigameTypes.h"

#include "engine/core/Type.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/pets/HuanYiJianPetAnim.h"
#include "minigames/pets/PetShowerCtrl.h"
#include "minigames/pets/PetTotalCtrl.h"
#include "minigames/props/ChongMove.h"
#include "minigames/props/LoopDisplayItem.h"
#include "minigames/props/MyLine.h"
#include "minigames/props/MySpriteTail.h"
#include "minigames/props/PaoPaoItem.h"
#include "minigames/props/SaoBaAnim.h"
#include "minigames/props/UIBGLoopMoveBack.h"

namespace minigames {

void RegisterTypes() {
    engine::RegisterComponentTypes<JianDaoCtrl, PetTotalCtrl, PetShowerCtrl, HuanYiJianPetAnim, SaoBaAnim, ChongMove,
                                   UIBGLoopMoveBack, MySpriteTail, MyLine, LoopDisplayItem, PaoPaoItem>();
}

}  // namespace minigames
