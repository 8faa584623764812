/*
 * Builds the chicken salad recipe: five playable steps and a closing dish page, all under one root
 * whose component holds them as game1 to game6. Each step function creates its pictures, drop
 * targets and drag items, stores them in the fields of its game component and returns that
 * component. Chain and KnifeStrokes supply the arrow rows and the cutting strokes for three of the
 * steps, and Knob supplies the two dials of the oven. All of this happens while the tree is built,
 * so the order inside a function matters where one part is passed to or read by the next.
 */
#include "content/RecipesChicken.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boards/ItemFinish.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouBaiPanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouJiaoBanGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouKaoGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieCaiGame.h"
#include "progress/restaurant/chicken/Lv3JiXiongRouQieRouGame.h"
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "ui/display/DisplayComponents.h"
#include "ui/items/ItemFadeChange.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {

constexpr engine::Color32 kWood{220, 180, 130, 255};
constexpr engine::Color32 kSteel{190, 195, 205, 255};
constexpr engine::Color32 kChicken{245, 190, 170, 255};
constexpr engine::Color32 kBaked{205, 140, 80, 255};



// A row of three arrows traced left to right, centred at `at`, unseen until offered.
ArrowOrbitBtn* Chain(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* node = engine::GameObject::CreateUI(name, parent);
    Rect(node)->SetAnchoredPosition(at);
    engine::Transform* arrows = Marker("Arrows", node->transform(), {0, 0});
    // The arrows stand at x = -200, 0 and 200 around the centre of the row; at 110 wide they leave
    // gaps of 90.
    for (int a = 0; a < 3; ++a)
        Pressable("Arrow" + std::to_string(a), arrows, {-200.0f + 200.0f * static_cast<float>(a), 0}, {110, 110}, {255, 140, 50, 255}, ">", 70);
    auto* chain = node->AddComponent<ArrowOrbitBtn>();
    // The marker holds the three arrows and nothing else, so btnParent hands the chain exactly
    // these, in tracing order. Another child placed under it would become part of what the chain
    // is given.
    chain->btnParent = arrows;
    MyUGUI::FadeWithRay(chain, 0, 0);
    return chain;
}

// The knife picture a cut strokes with, parked over the food; the stroke places across it.
template <class Cut>
Cut* KnifeStrokes(engine::GameObject* on, engine::Transform* whole, engine::Transform* cutLook) {
    // Cut can be any component that has these fields. Both cut types used here get the same
    // stroke, 180 units straight down from y = 200 to y = 20 in the coordinates of `on`.
    auto* cut = on->AddComponent<Cut>();
    cut->startPos = Marker("StrokeTop", on->transform(), {0, 200});
    cut->endPos = Marker("StrokeBottom", on->transform(), {0, 20});
    cut->moveSlot = Marker("MoveSlot", on->transform(), {0, 200});
    // The slot is a child of moveSlot without an offset, so whatever moves moveSlot carries it
    // along. moveSlot itself begins at the same point as startPos.
    cut->slot = Marker("Slot", cut->moveSlot.Get(), {0, 0});
    // The places lie at x = -120, 0 and 120, at the height where the stroke starts, so a row of
    // cuts spans 240 units.
    for (int i = 0; i < 3; ++i)
        cut->hPosArray.emplace_back(Marker("StrokePlace" + std::to_string(i + 1), on->transform(), {-120.0f + 120.0f * static_cast<float>(i), 200}));
    // This knife belongs to the cut animation. The one the player drags is a separate object,
    // which the steps create with Knife.
    engine::GameObject* blade = Sign("CutKnife", on->transform(), {0, 200}, {60, 220}, kSteel, "Knife", 24);
    blade->AddComponent<engine::CanvasGroup>();
    cut->dao = blade->transform();
    // Both pictures must exist already; they are only linked here. The callers give them a common
    // centre, so replacing one by the other does not make the food jump.
    cut->hideItem = whole;
    cut->displayItem = cutLook;
    return cut;
}

struct Vegetable {
    const char* name;
    const char* text;
    engine::Color32 colour;
};
constexpr Vegetable kVegetables[4] = {{"Lettuce", "Lettuce", {140, 210, 100, 255}},
                                      {"Cucumber", "Cucumber", {90, 170, 90, 255}},
                                      {"Tomato", "Tomato", {230, 70, 60, 255}},
                                      {"Carrot", "Carrot", {250, 150, 60, 255}}};

Lv3JiXiongRouQieCaiGame* CutVegetables(engine::Transform* root) {
    engine::GameObject* s = Step("QieCai", root, "Chicken salad: cut the four vegetables");
    auto* game = s->AddComponent<Lv3JiXiongRouQieCaiGame>();
    Sign("Board", s->transform(), {0, -60}, {820, 460}, kWood, "", 0);
    // Pointers to the numbered fields let one loop fill them all: i = 2 is the tomato, stored
    // through chains[2] and cuts[2] in arrowOrbitBtn3 and qieShuCaiAnim3. Both arrays and
    // kVegetables must keep the same length and order.
    engine::Ref<ArrowOrbitBtn>* chains[] = {&game->arrowOrbitBtn1, &game->arrowOrbitBtn2, &game->arrowOrbitBtn3, &game->arrowOrbitBtn4};
    engine::Ref<Lv3QieShuCaiAnim>* cuts[] = {&game->qieShuCaiAnim1, &game->qieShuCaiAnim2, &game->qieShuCaiAnim3, &game->qieShuCaiAnim4};
    for (int i = 0; i < 4; ++i) {
        const Vegetable& veg = kVegetables[i];
        const std::string name = veg.name;
        // The four boards share one position, and so do their chains at y = 250, so they overlap
        // unless one pair is shown at a time. The board's centre is 60 below that of the step, so
        // a stroke from 200 to 20 runs from 140 to -40 there.
        engine::GameObject* board = engine::GameObject::CreateUI(name + "OnBoard", s->transform());
        Rect(board)->SetAnchoredPosition({0, -60});
        Rect(board)->SetSizeDelta({600, 360});
        View(board, DisplayAnimType::Scale);
        engine::Transform* whole = Sign(name, board->transform(), {0, -40}, {400, 200}, veg.colour, veg.text, 48)->transform();
        engine::Transform* sliced =
            Sign(name + "Slices", board->transform(), {0, -40}, {460, 160}, veg.colour, std::string(veg.text) + " slices", 44)->transform();
        *cuts[i] = KnifeStrokes<Lv3QieShuCaiAnim>(board, whole, sliced);
        *chains[i] = Chain(name + "Chain", s->transform(), {0, 250});
    }
    // One knife serves all four vegetables. It is given no btn here, unlike the meat and plate
    // knives, because the game holds the four chains itself.
    game->dragItem1 = Knife("Knife", s->transform(), {-700, -300});
    return game;
}

Lv3JiXiongRouJiaoBanGame* DressVegetables(engine::Transform* root) {
    engine::GameObject* s = Step("JiaoBan", root, "Dress the vegetables, then stir them");
    auto* game = s->AddComponent<Lv3JiXiongRouJiaoBanGame>();
    // The stars further down are given in the step's coordinates, not the bowl's, so each adds
    // this position. They run counter-clockwise from the right: (470, -80), (360, 30), (140, 30),
    // (30, -80), (140, -190), (360, -190). Moving the bowl through this constant moves them with
    // it.
    const engine::Vector2 bowlAt{250, -80};
    engine::GameObject* bowl = Sign("Bowl", s->transform(), bowlAt, {640, 340}, {230, 220, 200, 255}, "", 0);
    Label("BowlText", bowl->transform(), {0, 130}, {600, 60}, "Bowl", 40);
    Sign("CutVegetables", bowl->transform(), {0, -30}, {460, 110}, {140, 200, 100, 255}, "Cut vegetables", 36);
    // The dressed look lies on the cut vegetables at the same place and size but starts at alpha
    // 0. Stirring takes it as an argument, so it has to be created before that call.
    engine::GameObject* mixture = Sign("Mixture", bowl->transform(), {0, -30}, {460, 110}, {170, 190, 90, 255}, "Dressed salad", 36);
    mixture->AddComponent<SinglePicGradientDisplay>();
    MyUGUI::FadeImmediate(mixture, 0);
    // One drop box serves all four ingredients. It lies 60 above the bowl's centre, which is (250,
    // -20) in the step.
    engine::Transform* into = Box(Marker("BowlInside", bowl->transform(), {0, 60})->gameObject());
    game->yangCong = Ingredient("Onion", s->transform(), {-720, 250}, {230, 200, 230, 255}, into, true);
    game->moGu = Ingredient("Mushroom", s->transform(), {-720, 60}, {200, 170, 140, 255}, into, true);
    game->you = Ingredient("Oil", s->transform(), {-720, -130}, {250, 220, 80, 255}, into, true);
    game->yan = Ingredient("Salt", s->transform(), {-720, -320}, {245, 245, 245, 255}, into, true);

    // The stirring: six stars around the bowl, reached in turn with the spoon held down.
    MixGame* mix = Stirring(s->transform(),
                            {{bowlAt.x + 220, bowlAt.y}, {bowlAt.x + 110, bowlAt.y + 110}, {bowlAt.x - 110, bowlAt.y + 110}, {bowlAt.x - 220, bowlAt.y}, {bowlAt.x - 110, bowlAt.y - 110}, {bowlAt.x + 110, bowlAt.y - 110}},
                            6, mixture);
    game->mixGame = mix;
    return game;
}

Lv3JiXiongRouQieRouGame* CutChicken(engine::Transform* root) {
    engine::GameObject* s = Step("QieRou", root, "Cut the chicken breast, gather and season it");
    auto* game = s->AddComponent<Lv3JiXiongRouQieRouGame>();
    Sign("Board", s->transform(), {0, -60}, {820, 460}, kWood, "", 0);
    engine::GameObject* meat = engine::GameObject::CreateUI("Meat", s->transform());
    Rect(meat)->SetAnchoredPosition({0, -60});
    Rect(meat)->SetSizeDelta({600, 360});
    // The three looks of the chicken share one centre, in the order whole, pieces, gathered. The
    // first two must be stored before KnifeStrokes is called, since they are read back from these
    // fields as the pictures to hide and to show.
    game->jiXiongRou1 = Sign("ChickenBreast", meat->transform(), {-60, -40}, {420, 200}, kChicken, "Chicken breast", 44)->transform();
    game->jiXiongRou2 = Sign("ChickenPieces", meat->transform(), {-60, -40}, {460, 160}, kChicken, "Chicken pieces", 44)->transform();
    game->jiXiongRou3 = Sign("ChickenGathered", meat->transform(), {-60, -40}, {300, 180}, {235, 175, 150, 255}, "Gathered", 44)->transform();
    game->qieAnim = KnifeStrokes<Lv3QieJiXiongRouAnim>(meat, game->jiXiongRou1.Get(), game->jiXiongRou2.Get());
    // Onion, salt and pepper share this target. It lies to the right of the gathered meat, whose
    // edge is at -60 + 150 = 90 in the same coordinates, against 260 for the target.
    engine::Transform* seasoning = Box(Marker("Seasoning", meat->transform(), {260, -100})->gameObject());

    game->dragItem = Knife("MeatKnife", s->transform(), {-700, -300});
    // This chain is linked to the knife as its btn. The gathering chain goes straight into a field
    // of the game instead, as no dragged item is linked to it.
    game->dragItem->btn = Chain("MeatChain", s->transform(), {0, 250});
    game->yangCong = Ingredient("Onion", s->transform(), {-720, 150}, {230, 200, 230, 255}, seasoning, true);
    game->heBingBtn = Chain("GatherChain", s->transform(), {-60, -330});
    game->yanDragItem = Ingredient("Salt", s->transform(), {720, 150}, {245, 245, 245, 255}, seasoning, false);
    game->huJiaoDragItem = Ingredient("Pepper", s->transform(), {720, -100}, {90, 80, 80, 255}, seasoning, false);
    return game;
}

// A knob on the oven: a dial with its notch, turned into the window between two marks.
OvenKnobCtrl* Knob(const std::string& name, engine::Transform* oven, engine::Vector2 at, float windowFrom, float windowTo) {
    engine::GameObject* node = engine::GameObject::CreateUI(name, oven);
    Rect(node)->SetAnchoredPosition(at);
    // The node itself keeps its angle. The dial under it is the part to turn and takes its notch
    // along, while the markers and bars of the window hang on the node and so stay where they are.
    auto* knob = node->AddComponent<OvenKnobCtrl>();
    engine::GameObject* dial = Sign(name + "Dial", node->transform(), {0, 0}, {120, 120}, {205, 205, 215, 255}, "", 0);
    Sign(name + "Notch", dial->transform(), {0, 40}, {24, 50}, {220, 60, 60, 255}, "", 0);
    knob->rotateSlot = dial->transform();
    knob->startPos = Marker(name + "From", node->transform(), {0, 0});
    // startPos takes the second angle and endPos the first, so Knob1, called with 60 and 120, has
    // startPos at 120 and endPos at 60. Both markers sit at the knob's centre and differ in
    // rotation alone.
    knob->startPos->SetLocalEulerAngles({0, 0, windowTo});
    knob->endPos = Marker(name + "To", node->transform(), {0, 0});
    knob->endPos->SetLocalEulerAngles({0, 0, windowFrom});
    // The window's marks: short bars at its two ends.
    for (float angle : {windowFrom, windowTo}) {
        // Angles count counter-clockwise from straight up, hence -sin for x and cos for y. At 60
        // degrees the bar sits at about (-73.6, 42.5) and at 120 at (-73.6, -42.5), both on the
        // left; 240 and 300 give the same heights on the right. The radius of 85 puts the centres
        // of the bars outside the dial, whose half-width is 60.
        const float r = angle * engine::Mathf::Deg2Rad;
        engine::GameObject* mark = Sign(name + "Mark", node->transform(), {-std::sin(r) * 85.0f, std::cos(r) * 85.0f}, {14, 36}, {255, 220, 60, 255}, "", 0);
        // Turning the bar by the same angle makes its long side point at the centre of the knob.
        mark->transform()->SetLocalEulerAngles({0, 0, angle});
    }
    return knob;
}

// Assembles the step in three stages: the oven with its door and knobs, the tray with its places,
// and the pile of pieces with the board for laying them. The order matters, because the tray's
// trigger needs the box inside the oven, and the pile needs the finished list of places.
Lv3JiXiongRouKaoGame* Bake(engine::Transform* root) {
    engine::GameObject* s = Step("Kao", root, "Oil the tray, lay the chicken on it and bake it", {250, 240, 230, 255});
    auto* game = s->AddComponent<Lv3JiXiongRouKaoGame>();

    // The oven, whose inside keeps the tray; the closed door is dark glass over it.
    engine::GameObject* oven = Sign("Oven", s->transform(), {380, -20}, {640, 600}, {110, 110, 125, 255}, "", 0);
    game->kaoXiangView = View(oven, DisplayAnimType::Scale);
    auto* ctrl = oven->AddComponent<KaoXiangCtrl>();
    Sign("OvenCavity", oven->transform(), {0, 60}, {480, 320}, {50, 45, 45, 255}, "", 0);
    engine::GameObject* glow = Sign("Glow", oven->transform(), {0, 60}, {480, 320}, {255, 150, 60, 110}, "", 0);
    NoPress(glow);
    ctrl->guang = glow->transform();
    engine::Transform* inside = Box(Marker("OvenInside", oven->transform(), {0, 60})->gameObject());
    engine::GameObject* door = Sign("DoorClosed", oven->transform(), {0, 60}, {480, 320}, {70, 80, 100, 150}, "", 0);
    Label("DoorText", door->transform(), {0, 135}, {460, 44}, "Door (glass)", 30, {1, 1, 1, 1});
    ctrl->menClose = door->transform();
    ctrl->menOpen = Sign("DoorOpen", oven->transform(), {0, -150}, {480, 70}, {150, 160, 180, 255}, "Door open", 32)->transform();
    ctrl->liZi = engine::GameObject::CreateUI("Heat", oven->transform())->AddComponent<engine::ParticleSystem>();
    ctrl->effectWhenOpen = engine::GameObject::CreateUI("SteamOut", oven->transform())->AddComponent<engine::ParticleSystem>();
    // The windows mirror each other: 60 to 120 is centred on 90, a quarter turn to the left, and
    // 240 to 300 on 270, a quarter turn to the right.
    game->ovenKnobCtrl1 = Knob("Knob1", oven->transform(), {-150, -225}, 60, 120);   // turned to the left
    game->ovenKnobCtrl2 = Knob("Knob2", oven->transform(), {150, -225}, 240, 300);   // turned to the right
    // Both buttons occupy the same place under the oven, so moving one means moving the other.
    // They are children of the step, which keeps them out of reach of the oven's own scaling.
    ctrl->openBtn = ButtonPicture("OpenDoorBtn", s->transform(), {380, -420}, {300, 100}, {240, 160, 80, 255}, "Open door", 44);
    ctrl->closeBtn = ButtonPicture("CloseDoorBtn", s->transform(), {380, -420}, {300, 100}, {120, 170, 230, 255}, "Close door", 44);
    game->kaoXiang = ctrl;

    // The tray, larger while the pieces are laid on it; its three places change to pieces when hit.
    engine::GameObject* tray = Pressable("Tray", Marker("TrayHome", s->transform(), {-450, -40}), {0, 0}, {420, 240}, {160, 160, 170, 255}, "", 0);
    // The scale carries over to the children: the 420 by 240 tray shows as 504 by 288, and places
    // built 120 apart end up 144 apart.
    tray->transform()->SetLocalScale({1.2f, 1.2f, 1});
    tray->AddComponent<engine::CanvasGroup>();
    Label("TrayText", tray->transform(), {0, 95}, {400, 50}, "Tray", 36);
    auto* trayTrigger = tray->AddComponent<ItemActionTrigger>();
    trayTrigger->targetTrans.emplace_back(inside);
    trayTrigger->distance = 140;
    tray->AddComponent<DragItem>();
    game->panZi = tray->transform();
    game->panZiPos2 = Marker("TrayBeforeOven", s->transform(), {-250, -220});
    // The oil's target is a child of the tray, near its upper right corner, and so follows the
    // tray's position and scale.
    engine::Transform* oiled = Box(Marker("TrayOil", tray->transform(), {170, 60})->gameObject());
    game->ganLanYou = Ingredient("OliveOil", s->transform(), {-800, 250}, {200, 210, 90, 255}, oiled, true);

    engine::Transform* spots = Marker("TrayPlaces", tray->transform(), {0, -20});
    // The same three places are handed over twice: as this list to the pile's FollowMouse and as
    // their parent `spots` to the board. A place added to just one of them would make the two
    // disagree.
    std::vector<engine::Ref<engine::Transform>> places;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* spot = engine::GameObject::CreateUI("Place" + std::to_string(i + 1), spots);
        Rect(spot)->SetAnchoredPosition({-120.0f + 120.0f * static_cast<float>(i), 0});
        // The node has no picture of its own, so its size and its collider are both set by hand to
        // match the 100 by 100 pictures under it. Change all of them together.
        Rect(spot)->SetSizeDelta({100, 100});
        spot->AddComponent<engine::BoxCollider2D>()->SetSize({100, 100});
        spot->AddComponent<ItemFinish>();
        // Both pictures cover the whole place. The new one starts at alpha 0, so the empty look is
        // seen first.
        auto* look = spot->AddComponent<ItemFadeChange>();
        look->itemOld = Sign("Empty", spot->transform(), {0, 0}, {100, 100}, {200, 200, 210, 255}, "", 0)->transform();
        look->itemNew = Sign("Piece", spot->transform(), {0, 0}, {100, 100}, kChicken, "Piece", 26)->transform();
        MyUGUI::FadeImmediate(look->itemNew.Get(), 0);
        places.emplace_back(spot->transform());
    }
    engine::GameObject* laying = engine::GameObject::CreateUI("Laying", s->transform());
    auto* board = laying->AddComponent<RepeatedlyDragItemToChange>();
    laying->AddComponent<StepFinish>();
    // The board is given this parent rather than the pile itself, so the pile must stay a child of
    // it.
    engine::Transform* pileParent = Marker("Pieces", laying->transform(), {0, 0});
    engine::GameObject* pile = Pressable("ChickenPile", pileParent, {-800, -330}, {240, 140}, kChicken, "Chicken pieces", 28);
    pile->AddComponent<engine::Canvas>();
    pile->AddComponent<engine::GraphicRaycaster>();  // the lifted pile still takes presses
    auto* sequence = pile->AddComponent<UIInteractiveManager>();
    sequence->AutoPlayFirst = false;
    sequence->ShakeWhenDisable2 = false;
    // FollowMouse sits on a child of the pile, and InteractiveItem points back at the pile as the
    // thing it works on.
    auto* follow = engine::GameObject::CreateUI("FollowPile", pile->transform())->AddComponent<FollowMouse>();
    follow->InteractiveItem = pile;
    follow->followStartType = FollowStartType::ClickStart;
    follow->NotCancel = true;
    follow->isTriggerCheck = true;
    follow->isShowGuide = false;
    follow->targetTriggers = places;
    board->DragItemParent = pileParent;
    board->TargetParent = spots;
    board->unRayWhenFinish = true;
    board->disableDrag = true;  // the pile is gone once every piece lies on the tray
    game->baiPan = board;
    return game;
}

Lv3JiXiongRouBaiPanGame* CutOnThePlate(engine::Transform* root) {
    engine::GameObject* s = Step("BaiPan", root, "Cut the baked chicken on the plate");
    auto* game = s->AddComponent<Lv3JiXiongRouBaiPanGame>();
    engine::GameObject* plate = Sign("Plate", s->transform(), {0, -60}, {760, 440}, {250, 250, 250, 255}, "", 0);
    Sign("SaladBed", plate->transform(), {0, -130}, {600, 90}, {140, 200, 100, 255}, "Salad", 34);
    // The cut hangs on a node beside the plate, not under it, but at the same position, so
    // coordinates in both agree. The salad bed belongs to the plate and is untouched when the
    // chicken pictures change.
    engine::GameObject* cutNode = engine::GameObject::CreateUI("PlateCut", s->transform());
    Rect(cutNode)->SetAnchoredPosition({0, -60});
    engine::Transform* whole = Sign("BakedChicken", cutNode->transform(), {0, -10}, {400, 170}, kBaked, "Baked chicken", 44)->transform();
    engine::Transform* sliced = Sign("ChickenSlices", cutNode->transform(), {0, -10}, {460, 150}, kBaked, "Chicken slices", 44)->transform();
    // The cut type of the vegetables is reused for the baked chicken; only the whole and sliced
    // pictures differ.
    game->qieAnim = KnifeStrokes<Lv3QieShuCaiAnim>(cutNode, whole, sliced);
    game->dao = Knife("PlateKnife", s->transform(), {-700, -300});
    game->dao->btn = Chain("PlateChain", s->transform(), {0, 250});
    return game;
}

}  // namespace

void RegisterChickenSounds() {
    // Names such as 拿物品 and 小成功 are also listed by the cereal and the pasta, so the same group can
    // be registered more than once when several recipes are set up.
    RegisterSoundGroups({"切", "箭头音效", "拿物品", "shua", "4气球碰撞", "冰箱门", "烤箱开关", "烤箱运行Loop", "旋钮", "小成功"});
}

engine::GameObject* BuildChickenRecipe(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3JiXiongRouGame>();
    // Each call hangs its step under the root and returns the component for the field of the same
    // number, so the numbers follow the course of the recipe.
    recipe->game1 = CutVegetables(root->transform());
    recipe->game2 = DressVegetables(root->transform());
    recipe->game3 = CutChicken(root->transform());
    recipe->game4 = Bake(root->transform());
    recipe->game5 = CutOnThePlate(root->transform());
    engine::GameObject* dish = DishPage(root->transform());
    engine::GameObject* plate = Sign("FinalDishPlate", dish->transform(), {0, 0}, {640, 400}, {250, 250, 250, 255}, "", 0);
    Sign("DishSalad", plate->transform(), {0, -90}, {520, 110}, {140, 200, 100, 255}, "Lettuce, cucumber, tomato, carrot", 30);
    Sign("DishChicken", plate->transform(), {0, 60}, {420, 130}, kBaked, "Roast chicken slices", 38);
    Label("FinalDishTitle", dish->transform(), {0, 300}, {1200, 100}, "Chicken salad!", 72);
    // While game1 to game5 hold components, game6 takes the page's GameObject, as no game
    // component is added to it here.
    recipe->game6 = dish;
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, true);
    Hints(root->transform());
    return root;
}

}  // namespace content
