/*
 * On waking, activates the pet whose array position equals the saved index and deactivates the
 * others; empty references are skipped, and the costume follows showZhuangBan.
 */
#include "minigames/pets/PetTotalCtrl.h"

#include "foundation/saves/PlayerSaveDataEx.h"

void PetTotalCtrl::Awake() {
    int index = PlayerSaveDataEx::GetPetIndex();
    for (size_t i = 0; i < petArray.size(); ++i)
        if (engine::GameObject* pet = petArray[i].Get()) pet->SetActive(static_cast<int>(i) == index);
    if (engine::GameObject* z = zhuangBanGO.Get()) z->SetActive(showZhuangBan);
}

void PetTotalCtrl::Reflect(engine::TypeBuilder<PetTotalCtrl>& t) {
    t.Method("Play", &PetTotalCtrl::Play);
    t.Method("Finish", &PetTotalCtrl::Finish);
}
