#include "content/StepsDemo.h"

#include <string>

#include "content/ProgressBarLog.h"
#include "content/SceneParts.h"
#include "content/StepProgressRelay.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/anims/UIRotate.h"
#include "ui/moves/SundownAnim.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/moves/UIMovePath.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/progress/ProgressBarDisplay.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/SendEventOneTime.h"
#include "ui/steps/SendMessageOneTime.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/steps/UIItemFade.h"
#include "ui/steps/UIItemScale.h"
#include "ui/steps/UIItemSound.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
const char* const kStarTemplate = "StepsDemo/Star";

engine::GameObject* BuildStar() { return BuildRewardStar("StepsDemoStar"); }

// The burst the step sequence leaves in the middle of its board at the finish (it is removed after
// 5 s): a spinning glow with a particle system.
engine::GameObject* BuildStarBurst() {
    engine::GameObject* g = engine::GameObject::CreateUI("StarBurst");
    Rect(g)->SetSizeDelta({200, 200});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 250, 215, 190}, "StarBurst"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>()->main().playOnAwake = true;
    g->AddComponent<UIRotate>()->offsetZ = 6;  // a slow turn: 60 degrees a second
    return g;
}

engine::Image* NoPress(engine::GameObject* g) {
    auto* image = g->GetComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// A picture seen through a group alpha of 0 at first (faded in by the sunset).
engine::GameObject* HiddenLayer(const std::string& name, engine::Transform* parent, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, {0, 0}, {0, 0}, colour);
    FillParent(g);
    NoPress(g);
    g->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    return g;
}

// The filled-picture progress bar at the top of the screen, its head travelling from the left end
// to the right; hidden until the steps start.
ProgressBar2* BuildProgressBar(engine::Transform* parent) {
    engine::GameObject* barObject = Picture("ProgressBar", parent, {0, 450}, {800, 36}, {70, 80, 110, 255});
    NoPress(barObject);
    auto* bar = barObject->AddComponent<ProgressBar2>();
    bar->IsInstance = true;
    barObject->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    barObject->AddComponent<ProgressBarLog>();

    engine::GameObject* fill = Picture("ProgressFill", barObject->transform(), {0, 0}, {0, 0}, {110, 210, 110, 255});
    FillParent(fill);
    engine::Image* fillImage = NoPress(fill);
    fillImage->SetType(engine::Image::ImageType::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    auto* display = fill->AddComponent<ProgressBarDisplay>();
    display->fill = fillImage;
    bar->display = display;

    bar->headImgStartPos = Marker("HeadStart", barObject->transform(), {-400, 0});
    bar->headImgEndPos = Marker("HeadEnd", barObject->transform(), {400, 0});
    engine::GameObject* head = Picture("ProgressHead", barObject->transform(), {-400, 0}, {56, 56}, {255, 255, 255, 255});
    NoPress(head);
    bar->headImg = head->transform();
    return bar;
}

template <class Step>
Step* AddStep(engine::Transform* panel, const std::string& name) {
    return engine::GameObject::CreateUI(name, panel)->AddComponent<Step>();
}

void Wait(engine::Transform* panel, const std::string& name, float seconds) {
    AddStep<DelayOneTime>(panel, name)->delayTime = seconds;
}

void CallPlay(engine::Transform* panel, const std::string& name, engine::GameObject* target) {
    auto* step = AddStep<SendEventOneTime>(panel, name);
    step->triggerGO = target;
    step->eventName = "Play";
}

void BuildStepsDemoScene() {
    engine::Transform* top = CameraCanvas("StepsDemoCanvas");
    NoPress(FillParent(Picture("Sky", top, {0, 0}, {0, 0}, {190, 225, 250, 255}))->gameObject());

    // The scenery, the screen below the bar (pixel rows 0 to 900): a sky over a meadow whose horizon
    // lies at row 350.
    engine::Transform* scenery = NoPress(Picture("Scenery", top, {0, -90}, {1920, 900}, {160, 210, 245, 255}))
                                     ->transform();

    // The sunset, behind everything on the board: an evening sky and the sun on an arm that turns
    // about the middle of the horizon, so the sun sets behind the meadow.
    engine::GameObject* sunset = engine::GameObject::CreateUI("Sunset", scenery);
    FillParent(sunset);
    auto* sundown = sunset->AddComponent<SundownAnim>();
    sunset->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    sundown->BG = HiddenLayer("EveningSky", sunset->transform(), {250, 160, 90, 255})->transform();
    engine::Transform* pivot = Marker("SunPivot", sunset->transform(), {0, -100});
    NoPress(Picture("Sun", pivot, {0, 280}, {140, 140}, {255, 210, 60, 255}));
    sundown->sunRotate = pivot;

    NoPress(Picture("Meadow", scenery, {0, -275}, {1920, 350}, {150, 205, 120, 255}));
    engine::GameObject* cloud = Picture("Cloud", scenery, {-500, 300}, {260, 100}, {255, 255, 255, 255});
    NoPress(cloud);

    // The ball hops over to the right and back: three points, the path closed, 2 s in all.
    engine::GameObject* ball = Picture("Ball", scenery, {-700, -300}, {110, 110}, {230, 80, 80, 255});
    NoPress(ball);
    auto* path = ball->AddComponent<UIMovePath>();
    path->posArray = {Marker("BallPath0", scenery, {-700, -300}), Marker("BallPath1", scenery, {-450, 50}),
                      Marker("BallPath2", scenery, {-200, -300})};
    path->timeArray = {2};
    path->isEndWithStartPos = true;

    engine::GameObject* frog = Picture("Frog", scenery, {250, -320}, {150, 110}, {60, 150, 70, 255});
    NoPress(frog);
    auto* jump = frog->AddComponent<UIJumpAnim>();
    jump->autoStart = false;
    jump->durationMin = jump->durationMax = 0.6f;
    jump->jumpPower = 160;
    jump->intervalTime = 0.25f;

    engine::GameObject* balloon = Picture("Balloon", scenery, {560, 150}, {120, 150}, {240, 120, 180, 255});
    NoPress(balloon);
    auto* floating = balloon->AddComponent<UIMoveAnim>();
    floating->AutoStart = false;
    floating->OffsetY = 60;
    floating->timeMin = 0.9f;
    floating->timeMax = 1.1f;

    // The step card in the sky (at pixel 960, 780): it carries the step sequence, whose steps are
    // its children in play order, and takes the presses that shake it while no step runs.
    engine::GameObject* card = Picture("StepsPanel", scenery, {0, 330}, {400, 140}, {205, 185, 245, 255});
    engine::Transform* panel = card->transform();
    auto* manager = card->AddComponent<UIInteractiveManager>();
    manager->effectWhenFinish = true;
    manager->MarkWhenFinish = true;
    auto* relay = card->AddComponent<StepProgressRelay>();
    relay->manager = manager;
    Wait(panel, "Wait", 0.5f);
    AddStep<SendMessageOneTime>(panel, "RollBall")->myMessage = MyMessage(ball, "Move", "UIMovePath", nullptr);
    Wait(panel, "WatchBall", 2.1f);
    AddStep<UIItemSound>(panel, "PopSound")->soundName = "弹出";
    CallPlay(panel, "JumpFrog", frog);
    Wait(panel, "WatchFrog", 1.2f);
    AddStep<UIItemScale>(panel, "ScaleStep");
    CallPlay(panel, "FloatBalloon", balloon);
    Wait(panel, "WatchBalloon", 0.8f);
    CallPlay(panel, "StartSunset", sunset);
    Wait(panel, "WatchSunset", 4.5f);
    AddStep<UIItemFade>(panel, "FadeCloud")->InteractiveItem = cloud;

    // Night falls over the whole scenery, in front of its pictures.
    sundown->black = HiddenLayer("Night", scenery, {20, 30, 70, 170})->transform();

    // The top strip, drawn over the scenery: the progress bar, and the reward box at the right whose
    // star shows once the reward stars have flown in (they fly in its place in the drawing order).
    relay->bar = BuildProgressBar(top);
    engine::GameObject* box = Picture("RewardBox", top, {820, 450}, {120, 120}, {255, 255, 255, 200});
    NoPress(box);
    engine::GameObject* mark = Picture("RewardStar", box->transform(), {0, 0}, {80, 80}, {255, 200, 40, 255});
    NoPress(mark);
    mark->SetActive(false);
    manager->mark = mark->transform();

    RewardStarEffect(top, kStarTemplate);
}
}  // namespace

void RegisterStepsDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("StepsDemo", BuildStepsDemoScene);
    e.RegisterResource(kStarTemplate, BuildStar);
    e.RegisterResource("Particle/Star", BuildStarBurst);
    RegisterSoundGroups({"弹出", "xiaochenggong", "错误音", "daojuchuxian", "变身音效", "小成功"});
}

}  // namespace content
