#include "content/DragDemo.h"

#include <string>

#include "content/DragDemoGateCheck.h"
#include "content/DragDemoTargetAnim.h"
#include "content/ProgressBarLog.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// The star template of the item's reward.
engine::GameObject* BuildStar() { return BuildRewardStar("DragDemoStar"); }


void BuildDragDemoScene() {
    engine::Transform* top = CameraCanvas("DragDemoCanvas");

    engine::GameObject* background = Picture("Background", top, {0, 0}, {0, 0}, {200, 230, 250, 255});
    FillParent(background);
    background->GetComponent<engine::Image>()->SetRaycastTarget(false);

    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", top);
    FillParent(panel);

    // The gate on the item's way to the first target (at pixel 660, 565): a point cast finds it.
    engine::GameObject* gate = Picture("Gate", panel->transform(), {-300, 25}, {230, 230}, {250, 200, 80, 255});
    gate->GetComponent<engine::Image>()->SetRaycastTarget(false);

    engine::GameObject* target1 = Picture("Target1", panel->transform(), {0, 250}, {220, 220}, {120, 200, 120, 255});
    target1->AddComponent<DragDemoTargetAnim>();
    engine::GameObject* target2 = Picture("Target2", panel->transform(), {600, -200}, {220, 220}, {120, 160, 230, 255});
    target2->AddComponent<DragDemoTargetAnim>();

    // The stain the sponge rubs away (at pixel 1560, 790): each rub fills the progress bar a step
    // and fades the stain; 1.5 s of rubbing clean it.
    engine::GameObject* stain = Picture("Stain", panel->transform(), {600, 250}, {200, 200}, {150, 100, 60, 255});
    stain->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* rubbed = stain->AddComponent<DragItemContinuousAnim>();
    rubbed->durationTime = 1.5f;
    rubbed->progressBar = SharedProgressBar(top, {0, 460}, DisplayAnimType::Fade, true);  // hidden until the first rub
    rubbed->valueChangeEvent.AddPersistentListener(engine::Action<float>::Owned(
        stain, [stain](float value) { MyUGUI::FadeImmediate(stain, 1 - engine::Mathf::Clamp01(value)); }));

    engine::GameObject* itemObject = Picture("DragItem", panel->transform(), {-600, -200}, {160, 160}, {240, 140, 90, 255});
    engine::GameObject* mark = Picture("Mark", itemObject->transform(), {0, 110}, {80, 80}, {255, 220, 60, 255});
    mark->GetComponent<engine::Image>()->SetRaycastTarget(false);
    MyUGUI::FadeImmediate(mark, 0);  // shown by the reward
    auto* trigger = itemObject->AddComponent<ItemActionTrigger>();
    trigger->IsTriggerInOrder = true;
    trigger->targetTrans = {target1->transform(), target2->transform()};
    auto* item = itemObject->AddComponent<DragItem>();
    item->AutoPlay = true;
    item->MarkWhenFinish = true;
    item->finEvent.AddPersistentListener(engine::Action<>([] { engine::Log::Info("DragDemo: finEvent"); }));
    auto* gateCheck = itemObject->AddComponent<DragDemoGateCheck>();
    gateCheck->check.targetTriggers = {gate};
    gateCheck->check.isInTrigger = false;  // the item starts outside the gate

    // The sponge (resting at pixel 960, 150): a second drag item whose trigger rubs the stain.
    engine::GameObject* spongeObject = Picture("Sponge", panel->transform(), {0, -390}, {150, 100}, {250, 235, 140, 255});
    auto* rubber = spongeObject->AddComponent<ItemActionTrigger>();
    rubber->is1Time1Target = false;
    rubber->targetTrans = {stain->transform()};
    auto* sponge = spongeObject->AddComponent<DragItem>();
    sponge->AutoPlay = true;
    sponge->finEvent.AddPersistentListener(engine::Action<>([] { engine::Log::Info("DragDemo: Sponge finEvent"); }));

    // The hints: an arrow over the next target while an item is held, ended by its animation. The
    // left arrow waits hidden until a hint asks for it.
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", top);
    auto* guide = hints->AddComponent<Guide>();
    engine::GameObject* hand = Picture("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230});
    guide->hand = hand->transform();
    guide->finger = Marker("Finger", hand->transform(), {0, 0});
    guide->circle = Picture("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120})->transform();
    guide->arrow = Picture("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255})->transform();
    guide->arrowLeft = Picture("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255})->transform();
    guide->arrowLeft->gameObject()->SetActive(false);
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});
    for (engine::Transform* node : {guide->hand.Get(), guide->circle.Get(), guide->arrow.Get(), guide->arrowLeft.Get()})
        node->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);

    RewardStarEffect(top, "DragDemo/Star");
}
}  // namespace

void RegisterDragDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("DragDemo", BuildDragDemoScene);
    e.RegisterResource("DragDemo/Star", BuildStar);
    RegisterSoundGroups({"拿物品", "错误音", "daojuchuxian", "变身音效", "小成功"});
}

}  // namespace content
