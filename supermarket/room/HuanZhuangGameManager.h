// The supermarket's dress-up room: starts its dress-up screen; the next button stores which items
// are shown and leaves for `returnSceneName`. The coin counter shows the supermarket purse.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}
class DisplaySL;
class DressUpSystemCreate2;

class HuanZhuangGameManager : public engine::Behaviour {
    ENGINE_COMPONENT(HuanZhuangGameManager, engine::Behaviour)
public:
    HuanZhuangGameManager() = default;
    HuanZhuangGameManager(const HuanZhuangGameManager&) = default;

    engine::Ref<DressUpSystemCreate2> dressUpSystem;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<DisplaySL> displaySL;
    std::string returnSceneName = "Map";
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<HuanZhuangGameManager>& t);

protected:
    void Start() override;
};
