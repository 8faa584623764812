// Shows the pet the player chose (the saved pet index; a negative one counts as 0, one past the
// array shows none) and, when asked, its costume.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class PetTotalCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(PetTotalCtrl, engine::Behaviour)
public:
    PetTotalCtrl() = default;
    PetTotalCtrl(const PetTotalCtrl&) = default;

    std::vector<engine::Ref<engine::GameObject>> petArray;
    bool showZhuangBan = false;
    engine::Ref<engine::GameObject> zhuangBanGO;
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<PetTotalCtrl>& t);

protected:
    void Awake() override;
};
