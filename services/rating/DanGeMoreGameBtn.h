// The single more-games button of the overseas channel: wobbles every 2 s and shows another
// recommended app every 5 s. Off that channel (or without an ad manager) it deactivates itself.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/apps/RecommendedGameDisplayItem.h"

class DanGeMoreGameBtn : public engine::Behaviour {
    ENGINE_COMPONENT(DanGeMoreGameBtn, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> rotateSlot;
    engine::Ref<RecommendedGameDisplayItem> item;

    void ChangeImage();
    static void Reflect(engine::TypeBuilder<DanGeMoreGameBtn>& t);

protected:
    void Start() override;
    void Update() override;
};

// Points its tile at one package and makes a tap download it directly.
class DanGeMoreGameBtnTest : public engine::Behaviour {
    ENGINE_COMPONENT(DanGeMoreGameBtnTest, engine::Behaviour)
public:
    std::string bagName = "com.vexta.game";
    engine::Ref<RecommendedGameDisplayItem> item;
    static void Reflect(engine::TypeBuilder<DanGeMoreGameBtnTest>&) {}

protected:
    void Start() override;
};
