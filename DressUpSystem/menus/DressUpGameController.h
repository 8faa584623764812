// The flow of a typed dress-up screen: Play presents the categories 1 s later (or, without a
// category grid, taps the default category button), selects the first category 2 s after that when
// the player has chosen none, and shows the next-step button.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Button;
}
class DressClass1Manager;
class DressClass2Manager;
class ModelScaleController;
class Class1Btn;
class ViewItemDisplay;

class DressUpGameController : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpGameController, engine::Behaviour)
public:
    DressUpGameController() = default;
    DressUpGameController(const DressUpGameController&) = default;

    static constexpr float kPlayDelay = 1.0f;
    static constexpr float kDefaultDelay = 2.0f;

    engine::Ref<DressClass1Manager> dressClass1Manager;
    engine::Ref<Class1Btn> class1Btn;
    engine::Ref<DressClass2Manager> dressClass2Manager;
    engine::Ref<ModelScaleController> modelScaleController;
    engine::Ref<engine::Button> BGSpaceBtn;
    engine::Ref<ViewItemDisplay> nextStepBtn;

    void Play();
    void ShowAllClass1();
    void ShowDefaultClass2();
    void ShowDefaultClass2_2();

    static void Reflect(engine::TypeBuilder<DressUpGameController>& t);

protected:
    void Start() override;

private:
    // A category is shown in the item grid.
    bool Chosen() const;
    void HideItems();
};
