/*
 * Builds the trophy hall and wires it to one Lv6GameManager: a cabinet of five slots, a row of
 * saved looks, a gift box, a trophy to drag, story lines and a hint hand. The manager is created
 * first and each part is stored in it as it is made. Slots, trophy pictures and stories are
 * separate lists joined by the same index, so they must keep equal length and order. A delayed
 * "Play" message to the manager starts the flow. The fireworks path has to be registered before
 * the effect is asked for.
 */
#include "content/HallScene.h"

#include <string>

#include "content/PlaceKit.h"
#include "content/ProgressScenes.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/saveload/PicLoad.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/guide/Guide.h"
#include "progress/hall/Lv6GameManager.h"
#include "progress/places/YeMianName.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {
namespace {

// The cabinet, the slot backs and the slots share this height, so they move together.
constexpr float kSlotY = 230;
// Centres the row of five: k = 0 gives -600, 2 gives 0 and 4 gives 600. The saved looks use the
// same columns lower down.
float SlotX(int k) { return -600.f + 300.f * k; }

// Line k belongs to slot k. The loops below count to a fixed 5, so changing the number of levels
// means changing this array and each loop.
const char* const kStories[5] = {
    "Your first trophy! Open the gift box.", "A second trophy for the cabinet!", "Trophy number three: well done!",
    "Four trophies! One more to go.", "The last trophy: you are a star!"};

// One story line: a bubble and a tap area over the whole screen that ends it.
PlotDialogueDisplayCreater* HallStory(int k, engine::Transform* parent) {
    // Names count from 1 while k counts from 0, so k = 0 makes "HallStory1". The parts are
    // children of one root, and the component on it is what the manager keeps.
    engine::GameObject* root = engine::GameObject::CreateUI("HallStory" + std::to_string(k + 1), parent);
    FillParent(root);
    engine::GameObject* bubble = kit::Still("Text_HallStory" + std::to_string(k + 1), root->transform(), {0, -60},
                                            {1100, 200}, {255, 255, 250, 255});
    kit::Label("HallStoryLine", bubble->transform(), {0, 0}, {1060, 180}, kStories[k], 44);
    kit::View(bubble, DisplayAnimType::Scale);
    engine::GameObject* tap = engine::GameObject::CreateUI("nextBtn", root->transform());
    FillParent(tap);
    // The image has alpha 0: nothing is seen, but the button needs a graphic to receive taps. The
    // area is made after the bubble and covers it, so a tap on the text counts too.
    tap->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    kit::View(tap, DisplayAnimType::FadeFast);
    auto* plot = root->AddComponent<PlotDialogueDisplayCreater>();
    plot->texts = {bubble->transform()};
    plot->nextBtn = tap->AddComponent<engine::Button>();
    return plot;
}

engine::GameObject* BuildFireworks() {
    engine::GameObject* g = engine::GameObject::CreateUI("小礼花");
    // Playing on awake lets each copy start by itself, without a call from whoever creates it.
    g->AddComponent<engine::ParticleSystem>()->main().playOnAwake = true;
    return g;
}

void BuildHall(engine::Transform* canvas) {
    kit::Label("PlaceName", canvas, {0, 460}, {900, 110}, "Trophy hall", 80);
    // Made before the parts, unlike the gym's manager, so the loops below can append to its lists
    // directly.
    auto* hall = engine::GameObject::Create("JiangBeiPlace")->AddComponent<Lv6GameManager>();

    // The cabinet: five slots, each holding the trophy of its level.
    kit::Still("Cabinet", canvas, {0, kSlotY}, {1500, 320}, {170, 130, 90, 255});
    // Each slot gets a back and a front. The front carries the CanvasGroup, so it can fade while
    // the dark back stays in view. The labels run in threes: k = 0 is "Cup 3" and k = 4 is "Cup
    // 15".
    for (int k = 0; k < 5; ++k) {
        kit::Still("SlotBack" + std::to_string(k + 1), canvas, {SlotX(k), kSlotY}, {220, 280}, {120, 85, 55, 255});
        engine::GameObject* slot =
            kit::Still("Slot" + std::to_string(k + 1), canvas, {SlotX(k), kSlotY}, {200, 260}, {250, 205, 70, 255});
        slot->AddComponent<engine::CanvasGroup>();
        kit::Label("SlotName", slot->transform(), {0, 0}, {200, 80}, "Cup " + std::to_string(3 * (k + 1)), 40);
        hall->targetArray.emplace_back(slot->transform());
    }

    // The heroine's saved looks.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* frame =
            kit::Still("Look" + std::to_string(i + 1), canvas, {SlotX(i), -380}, {160, 200}, {235, 225, 250, 255});
        kit::Label("LookName", frame->transform(), {0, -80}, {160, 50}, "Look " + std::to_string(i + 1), 30);
        engine::GameObject* picture = engine::GameObject::CreateUI("LookPicture", frame->transform());
        Rect(picture)->SetSizeDelta({108, 108});
        picture->AddComponent<engine::Image>()->SetRaycastTarget(false);
        auto* saved = picture->AddComponent<Texture2DSL>();
        // The saved name counts from 0 and the label from 1, so "Look 1" shows "DressUpLook0". The
        // code that saves the looks must use the same names.
        saved->picName = "DressUpLook" + std::to_string(i);
        auto* pic = frame->AddComponent<PicLoad>();
        // The loader sits on the frame but points at the inner picture, so the frame and its label
        // keep their own look.
        pic->imageTran = Rect(picture);
        hall->picLoads.emplace_back(pic);
    }

    // The dimming, the gift box and its burst.
    engine::GameObject* dim = kit::Still("BlackBG", canvas, {0, 0}, {0, 0}, {20, 20, 40, 170});
    FillParent(dim);
    hall->BlackBG = kit::View(dim, DisplayAnimType::FadeFast);
    engine::GameObject* box = engine::GameObject::CreateUI("HeZi", canvas);
    Rect(box)->SetSizeDelta({520, 520});
    hall->HeZiView = kit::View(box, DisplayAnimType::Scale);
    engine::GameObject* closed = kit::Still("HeZiGuan", box->transform(), {0, 40}, {360, 300}, {220, 80, 90, 255});
    kit::Label("HeZiGuanName", closed->transform(), {0, 0}, {360, 80}, "Gift", 56);
    engine::GameObject* open = kit::Still("HeZiKai", box->transform(), {0, 40}, {380, 220}, {250, 150, 160, 255});
    // The open box waits at alpha 0 over the closed one. Both are children of the box, so its
    // scale view affects them together.
    open->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    hall->heZiGuan = closed->transform();
    hall->heZiKai = open->transform();
    hall->openBtn = kit::ButtonPicture("OpenBtn", box->transform(), {0, -190}, {300, 110}, {255, 255, 255, 255}, "Open", 52);
    engine::GameObject* burst = engine::GameObject::CreateUI("HeZiKaiParticle", box->transform());
    hall->heZiKaiParticle = burst->AddComponent<engine::ParticleSystem>();

    // The trophy: it comes out of the box and is dragged into the slot of this level.
    engine::GameObject* cup = kit::Still("JiangBei", canvas, {0, 40}, {170, 210}, {255, 215, 60, 255});
    // The pointer must be able to hit this image, or the trophy could not be picked up.
    cup->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // The five looks lie on top of each other at alpha 0, so raising one group's alpha picks the
    // trophy for the level. Each label is a child of its look and fades with it.
    for (int k = 0; k < 5; ++k) {
        engine::GameObject* look =
            kit::Still("JiangBei" + std::to_string(3 * (k + 1)), cup->transform(), {0, 0}, {170, 210}, {255, 200, 40, 255});
        look->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        kit::Label("JiangBeiName", look->transform(), {0, 0}, {170, 80}, "Cup " + std::to_string(3 * (k + 1)), 40);
        hall->jiangBeiDisplayArray.emplace_back(look->transform());
    }
    kit::View(cup, DisplayAnimType::Scale);
    cup->AddComponent<ItemActionTrigger>();
    cup->AddComponent<DragItem>();
    // The drag parts share the trophy's object, and the manager holds this last one as its handle
    // on the drag.
    hall->jiangBei = cup->AddComponent<DragItemTrigger1Time>();

    engine::GameObject* stories = engine::GameObject::CreateUI("Stories", canvas);
    FillParent(stories);
    // Appended in order, so story k matches slot k and trophy look k.
    for (int k = 0; k < 5; ++k) hall->plotArray.emplace_back(HallStory(k, stories->transform()));

    // The hint hand the trophy drag asks for.
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", canvas);
    auto* guide = hints->AddComponent<Guide>();
    engine::GameObject* hand = kit::Still("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230});
    guide->hand = hand->transform();
    // The fingertip is a child of the hand and moves with it.
    guide->finger = Marker("Finger", hand->transform(), {0, 0});
    guide->circle = kit::Still("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120})->transform();
    guide->arrow = kit::Still("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255})->transform();
    guide->arrowLeft = kit::Still("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255})->transform();
    guide->arrowLeft->gameObject()->SetActive(false);

    engine::GameObject* effects = engine::GameObject::CreateUI("ParticleManager", canvas);
    // This text must equal the path registered in RegisterHallSounds; the two are separate
    // literals.
    effects->AddComponent<ParticleManager>()->particlePathArray = {"Particle/HallFireworks"};

    auto* start = hall->gameObject()->AddComponent<MyGameStart>();
    // The starter sits on the manager's own object and sends "Play" back to it by name, so
    // renaming that method needs a change here.
    start->myMessage.TargetGO = hall->gameObject();
    start->myMessage.MessageName = "Play";
    start->delayTime = 0.5f;
}

}  // namespace

// Registers the fireworks template as well as the sound groups, so leaving this call out costs the
// hall more than its sounds.
void RegisterHallSounds() {
    RegisterSoundGroups({"欢呼音效", "小成功", "成功通关", "lets go", "chuxian", "弹出"});
    engine::Engine::Get().RegisterResource("Particle/HallFireworks", BuildFireworks);
}

// The last argument selects the camera canvas, as in the gym, where dragged handles follow the
// pointer through the camera; here the trophy is what is dragged.
void BuildHallScene() { BuildPlaceScene(YeMianName::JiangBei, BuildHall, true); }

}  // namespace content
