/*
 * Builds the node tree of the cabbage sandwich recipe: toasting the bread, grating and seasoning
 * the cabbage, assembling and cutting the sandwich, then a page with the finished dish. Toasting,
 * Dressing and Assembly each make a page, add the step's game component and fill its fields with
 * the nodes they create. BuildSandwichRecipe stores the three results and the dish page in game1
 * to game4 of the root's Lv3SanMingZhiGame. The small helpers above the steps make the arrow
 * chains, the knobs and the oven. Sounds are registered by a separate call that the builder does
 * not make.
 */
#include "content/RecipesSandwich.h"

#include <cmath>
#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/containers/ItemInventory.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "minigames/rubbing/RubbingGame.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiHeChengGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiJiaoBanGame.h"
#include "progress/restaurant/sandwich/Lv3SanMingZhiKaoXiangGame.h"
#include "ui/display/DisplayComponents.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {

// Shared by the steps, so that bread, toast and cabbage keep their look from one page to the next
// and on the finished dish.
constexpr engine::Color32 kBread{240, 210, 150, 255};
constexpr engine::Color32 kToast{200, 140, 70, 255};
constexpr engine::Color32 kCabbage{170, 220, 140, 255};
constexpr engine::Color32 kArrow{255, 140, 50, 255};



// A kept chain of arrows at the given places, traced in their order. A pale spot under each arrow
// shows the way while the chain is up (an arrow itself is seen only once lit, the first blinking).
ArrowOrbitBtn* ArrowPath(const std::string& name, engine::Transform* parent, const engine::Vector2* at, int count) {
    // The spots are direct children of the chain's node while the arrows get a parent of their
    // own, and btnParent names that one. The spots are thus kept out of the arrows' child list,
    // whose order is the order of tracing. The array must hold at least count places; it is read
    // during the call and not kept.
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    for (int i = 0; i < count; ++i) Sign("Spot" + std::to_string(i), g->transform(), at[i], {100, 100}, {255, 200, 150, 150}, ">", 60);
    engine::Transform* arrows = Marker("Arrows", g->transform(), {0, 0});
    for (int i = 0; i < count; ++i) Pressable("Arrow" + std::to_string(i), arrows, at[i], {100, 100}, kArrow, ">", 60);
    auto* chain = g->AddComponent<ArrowOrbitBtn>();
    chain->btnParent = arrows;
    chain->destoryWhenFinish = false;
    return chain;
}

// Four arrows on an arc around a knob, from its top turning clockwise.
ArrowOrbitBtn* KnobArc(const std::string& name, engine::Transform* parent, engine::Vector2 knob) {
    // Angles grow counter-clockwise, so subtracting 45 degrees for each arrow turns the arc
    // clockwise: 90, 45, 0 and -45 degrees at radius 150. For the knob at {150, 110} this gives
    // {150, 260}, about {256, 216}, {300, 110} and about {256, 4}. Neighbours are 106 apart in x
    // or y, so the 100 wide arrows do not overlap.
    engine::Vector2 at[4];
    for (int i = 0; i < 4; ++i) {
        const float a = (90.0f - 45.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        at[i] = {knob.x + 150 * std::cos(a), knob.y + 150 * std::sin(a)};
    }
    return ArrowPath(name, parent, at, 4);
}

// A knob with a pointer at its top, so that its turn shows.
engine::Transform* Knob(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    // The pointer is a child set 40 above the middle, so it goes round when the knob is turned.
    engine::GameObject* knob = Sign(name, parent, at, {130, 130}, {90, 90, 100, 255}, "", 0);
    Sign(name + "Pointer", knob->transform(), {0, 40}, {16, 50}, {255, 230, 120, 255}, "", 0);
    return knob->transform();
}

// The oven for the toasting: the window with the box the slice stays in, the door pictures (the
// closed one a glass the toast shows through), the glow and the heat, the door buttons under it.
KaoXiangCtrl* Oven(engine::Transform* step, engine::Transform** inside) {
    // Window, glow, inside and doors are children of the body, the two buttons are children of the
    // step. The body's centre is at x -250 and the window at -170 within it, so the buttons at x
    // -420 stand right under the window. The function returns the controller and writes the
    // slice's place to inside, which must point to a valid variable.
    engine::GameObject* body = Sign("Oven", step, {-250, -20}, {1000, 560}, {150, 150, 160, 255}, "", 0);
    auto* oven = body->AddComponent<KaoXiangCtrl>();
    Sign("OvenWindow", body->transform(), {-170, 0}, {580, 400}, {60, 50, 50, 255}, "", 0);
    engine::GameObject* glow = Sign("OvenGlow", body->transform(), {-170, 0}, {560, 380}, {255, 150, 60, 255}, "", 0);
    Label("OvenGlowText", glow->transform(), {0, -150}, {500, 60}, "Baking...", 40);
    oven->guang = glow->transform();
    *inside = Box(Marker("OvenInside", body->transform(), {-170, -40})->gameObject());
    // Assigned before the label is made, since the label takes its parent from this field. The
    // closed door lies over the window, while the open one is a strip below it.
    oven->menClose = Sign("DoorClosed", body->transform(), {-170, 0}, {600, 420}, {170, 200, 220, 60}, "", 0)->transform();
    Label("DoorClosedText", oven->menClose.Get(), {0, 170}, {500, 60}, "Door closed", 36);
    oven->menOpen = Sign("DoorOpen", body->transform(), {-170, -250}, {600, 60}, {170, 200, 220, 255}, "Door open", 32)->transform();
    oven->liZi = engine::GameObject::CreateUI("OvenHeat", body->transform())->AddComponent<engine::ParticleSystem>();
    oven->effectWhenOpen = engine::GameObject::CreateUI("OvenSteam", body->transform())->AddComponent<engine::ParticleSystem>();
    // Both buttons have the same place and size, as they stand for the two states of one door;
    // moving one means moving the other.
    oven->openBtn = ButtonPicture("OpenBtn", step, {-420, -380}, {340, 110}, {120, 210, 130, 255}, "Open the door", 40);
    oven->closeBtn = ButtonPicture("CloseBtn", step, {-420, -380}, {340, 110}, {240, 150, 90, 255}, "Close the door", 40);
    return oven;
}

Lv3SanMingZhiKaoXiangGame* Toasting(engine::Transform* root) {
    engine::GameObject* s = Step("KaoXiang", root, "Cabbage sandwich: toast the bread");
    auto* game = s->AddComponent<Lv3SanMingZhiKaoXiangGame>();
    // Filled in by Oven, so the oven has to be built before the slice further down, which takes
    // this as its target.
    engine::Transform* inside = nullptr;
    game->kaoXiang = Oven(s->transform(), &inside);
    // Knob and arrow arc are given the same centre, so the arrows stay around the knob when it is
    // moved. The places are in the step's coordinates and fall on the right part of the oven,
    // which ends at x 250.
    constexpr engine::Vector2 knob1{150, 110};
    constexpr engine::Vector2 knob2{150, -150};
    game->xuanNiu1 = Knob("Knob1", s->transform(), knob1);
    game->xuanNiu2 = Knob("Knob2", s->transform(), knob2);
    game->arrowOrbitBtn1 = KnobArc("KnobChain1", s->transform(), knob1);
    game->arrowOrbitBtn2 = KnobArc("KnobChain2", s->transform(), knob2);

    engine::GameObject* plate = Sign("Plate", s->transform(), {620, -280}, {420, 200}, {250, 250, 250, 255}, "Plate", 36);
    game->panZiView = View(plate, DisplayAnimType::Scale);
    game->panZiSlot = Box(Marker("PlateSlot", plate->transform(), {0, 20})->gameObject());

    DragItem* slice = Ingredient("Slice", s->transform(), {620, 160}, {280, 200}, kBread, inside, false);
    // Raw and toasted bread are two pictures of the same size on the dragged slice, so both go
    // with it into the oven and onto the plate. The toast starts at 0 and can be faded in over the
    // bread.
    engine::Transform* look = slice->transform();
    game->tuSiSheng = Sign("BreadRaw", look, {0, 0}, {280, 200}, kBread, "Bread", 40)->transform();
    game->tuSiShu = Faded(Sign("BreadToasted", look, {0, 0}, {280, 200}, kToast, "Toast", 40), 0)->transform();
    game->tuSiDragItem = slice;
    return game;
}

constexpr engine::Vector2 kCabbageAt{-300, 150};
constexpr engine::Vector2 kBowlAt{420, -170};

Lv3SanMingZhiJiaoBanGame* Dressing(engine::Transform* root) {
    engine::GameObject* s = Step("JiaoBan", root, "Cabbage sandwich: grate, season and stir", {240, 250, 235, 255});
    auto* game = s->AddComponent<Lv3SanMingZhiJiaoBanGame>();
    engine::GameObject* bowl = Sign("Bowl", s->transform(), kBowlAt, {520, 260}, {230, 220, 200, 255}, "Bowl", 44);
    // The seasonings below are dropped on the bowl itself, so it gets the launcher that the toast
    // in Assembly gets for the same use.
    bowl->AddComponent<DragItemAnimLauncher>();
    // Faded to 0 at first and later handed to Stirring. It belongs to the bowl and not to the
    // stirring game.
    engine::GameObject* mixture = Sign("Mixture", bowl->transform(), {0, -60}, {380, 90}, {150, 200, 110, 255}, "Cabbage salad", 32);
    mixture->AddComponent<SinglePicGradientDisplay>();
    Faded(mixture, 0);

    // The grating: the grater slid along three rows of arrows over the cabbage.
    engine::GameObject* grating = engine::GameObject::CreateUI("Grating", s->transform());
    auto* rubbing = grating->AddComponent<RubbingGame>();
    rubbing->caiView = View(Sign("Cabbage", grating->transform(), kCabbageAt, {460, 170}, kCabbage, "Cabbage", 48), DisplayAnimType::Scale);
    rubbing->arrowBtn1 = ArrowRow("GrateChain1", grating->transform(), kCabbageAt);
    rubbing->arrowBtn2 = ArrowRow("GrateChain2", grating->transform(), kCabbageAt);
    rubbing->arrowBtn3 = ArrowRow("GrateChain3", grating->transform(), kCabbageAt);
    engine::GameObject* grater = Pressable("Grater", Marker("GraterHome", grating->transform(), {-760, -260}), {0, 0}, {160, 220},
                                           {170, 180, 190, 255}, "Grater", 34);
    grater->AddComponent<ItemActionTrigger>();
    View(grater, DisplayAnimType::Scale);
    auto* tool = grater->AddComponent<DragItemWithArrowBtn>();
    // One grater serves the three chains, so it has to go on after the first is finished. No chain
    // is assigned to it here.
    tool->playForever = true;
    rubbing->dragItem = tool;
    engine::GameObject* strokes = engine::GameObject::CreateUI("GratingAnim", grating->transform());
    auto* paoSi = strokes->AddComponent<Lv3PaoSiAnim>();
    paoSi->moveItem = Sign("GraterMoving", strokes->transform(), {kCabbageAt.x, 300}, {140, 190}, {170, 180, 190, 255}, "Grater", 30)->transform();
    // The strokes run from {-420, 280} to {-180, 80}, slanting down across the cabbage, which
    // covers x -530 to -70 and y 65 to 235. Just x is taken from kCabbageAt; if the cabbage is
    // moved up or down, the heights here have to be changed by hand.
    paoSi->pos1 = Marker("StrokeFrom", strokes->transform(), {kCabbageAt.x - 120, 280});
    paoSi->pos2 = Marker("StrokeTo", strokes->transform(), {kCabbageAt.x + 120, 80});
    // Kept inactive because it is the pattern for the shreds and not one to be seen itself.
    engine::GameObject* shred = Sign("Shred", strokes->transform(), {kCabbageAt.x, 60}, {20, 40}, kCabbage, "", 0);
    shred->SetActive(false);
    paoSi->shredPrefab = shred;
    paoSi->shredParent = strokes->transform();
    paoSi->shuiGuo = Sign("Grated", strokes->transform(), {kCabbageAt.x, 40}, {300, 60}, kCabbage, "grated", 30)->transform();
    // The heaps belong to the bowl and not to the grating, so they remain when the grating node
    // goes. At x -120, 0 and 120 with a width of 100 there is a gap of 20 between them.
    for (int h = 0; h < 3; ++h)
        paoSi->shuiGuoSiInWanArray.emplace_back(
            Sign("Heap" + std::to_string(h + 1), bowl->transform(), {-120.0f + 120.0f * static_cast<float>(h), 40}, {100, 50}, kCabbage, "", 0)
                ->transform());
    rubbing->paoSiAnim = paoSi;
    game->rubbingGame = rubbing;

    // The seasoning, one after another into the bowl.
    game->you = Ingredient("Oil", s->transform(), {-560, -380}, {150, 130}, {250, 220, 80, 255}, bowl->transform(), true);
    game->huJiao = Ingredient("Pepper", s->transform(), {-360, -380}, {150, 130}, {90, 80, 80, 255}, bowl->transform(), true);
    game->yan = Ingredient("Salt", s->transform(), {-160, -380}, {150, 130}, {245, 245, 245, 255}, bowl->transform(), true);

    // The stirring: six stars on a ring around the bowl, reached with the spoon held.
    MixGame* mix = Stirring(s->transform(), Ring(kBowlAt, 200, 100, 6), 6, mixture, {kBowlAt.x, 300});
    game->mixGame = mix;
    return game;
}

constexpr engine::Vector2 kSandwichAt{0, -60};

Lv3SanMingZhiHeChengGame* Assembly(engine::Transform* root) {
    engine::GameObject* s = Step("HeCheng", root, "Cabbage sandwich: fill it, close it, cut it", {255, 245, 230, 255});
    auto* game = s->AddComponent<Lv3SanMingZhiHeChengGame>();
    engine::GameObject* plate = Sign("Plate", s->transform(), kSandwichAt, {640, 420}, {250, 250, 250, 255}, "", 0);
    auto* zoomPlate = plate->AddComponent<ScaleController>();
    // Both positions are the same, so zooming changes the size alone: the 640 by 420 plate grows
    // to 768 by 504 in its place.
    zoomPlate->normalPos = {kSandwichAt.x, kSandwichAt.y, 0};
    zoomPlate->zoomPos = {kSandwichAt.x, kSandwichAt.y, 0};
    zoomPlate->zoomScale = {1.2f, 1.2f, 1};
    game->scaleController1 = zoomPlate;

    // Before the cut: the toast, the cabbage carried onto it, the second slice on top, the cut line.
    engine::GameObject* before = engine::GameObject::CreateUI("SandwichWhole", plate->transform());
    engine::GameObject* toast = Sign("Toast", before->transform(), {0, 0}, {440, 300}, kToast, "Toast", 40);
    toast->AddComponent<DragItemAnimLauncher>();
    // The toast has two uses: the dressing is dropped on it, and the carrying game puts the
    // cabbage into its inventory. It has room for one portion and starts empty, so the filling's
    // picture starts at 0.
    auto* filling = toast->AddComponent<ItemInventory>();
    filling->itemCountMax = 1;
    filling->displayArray.emplace_back(Faded(Sign("Filling", toast->transform(), {0, -110}, {480, 70}, kCabbage, "Cabbage", 32), 0)->transform());
    engine::Transform* top = Box(Marker("TopSlice", before->transform(), {0, 0})->gameObject());
    engine::GameObject* cutNode = engine::GameObject::CreateUI("BreadCut", before->transform());
    auto* cut = cutNode->AddComponent<Lv3QieMianBaoAnim>();
    // An empty marker, since nothing has to vanish during the cut; just the cut line is shown. The
    // swap to the halves goes through other fields.
    cut->hideItem = Marker("Uncut", cutNode->transform(), {0, 0});
    cut->displayItem = Faded(Sign("CutLine", cutNode->transform(), {0, 0}, {12, 320}, {120, 70, 40, 255}, "", 0), 0)->transform();
    cut->startPos = Marker("CutTop", cutNode->transform(), {0, 220});
    cut->endPos = Marker("CutBottom", cutNode->transform(), {0, -60});
    cut->moveSlot = Marker("MoveSlot", cutNode->transform(), {0, 220});
    cut->slot = Marker("Slot", cut->moveSlot.Get(), {0, 0});
    game->qieQian = before->transform();
    game->qieFanQieAnim = cut;

    // After the cut: the two halves apart.
    engine::GameObject* after = engine::GameObject::CreateUI("SandwichHalves", plate->transform());
    // The halves are 210 wide at x -130 and 130, so their inner edges are at -25 and 25 with a gap
    // of 50. The filling is 20 wider than the bread and shows by 10 on both sides.
    for (int h = 0; h < 2; ++h) {
        const std::string side = h == 0 ? "Left" : "Right";
        engine::GameObject* half = Sign("Half" + side, after->transform(), {h == 0 ? -130.0f : 130.0f, 0}, {210, 300}, kToast, "", 0);
        Sign("Half" + side + "Filling", half->transform(), {0, -110}, {230, 60}, kCabbage, "", 0);
    }
    Faded(after, 0);
    auto* zoomHalves = after->AddComponent<ScaleController>();
    // The halves are children of the plate, so the two zooms multiply: with both applied the scale
    // is 1.2 * 1.1 = 1.32.
    zoomHalves->zoomScale = {1.1f, 1.1f, 1};
    game->scaleController2 = zoomHalves;
    game->qieHou = after->transform();

    game->shaLaJiang = Ingredient("Dressing", s->transform(), {-650, 150}, {150, 200}, {250, 250, 230, 255}, toast->transform(), true);

    // The carrying: the tongs take the cabbage from the bowl onto the toast.
    engine::GameObject* carrying = engine::GameObject::CreateUI("Carrying", s->transform());
    // Filling the step makes places under this node read as places on the page, and the view on it
    // shows or hides bowl and tongs together.
    FillParent(carrying);
    View(carrying, DisplayAnimType::Scale);
    engine::GameObject* bowl = Sign("CabbageBowl", carrying->transform(), {-600, -250}, {400, 220}, {230, 220, 200, 255}, "", 0);
    auto* from = bowl->AddComponent<ItemInventory>();
    from->itemCountMax = 1;
    from->itemCount = 1;
    from->displayArray.emplace_back(Sign("BowlCabbage", bowl->transform(), {0, 0}, {320, 120}, kCabbage, "Cabbage salad", 32)->transform());
    auto* carry = carrying->AddComponent<ItemDrag2InventoryType2>();
    carry->StartInvs = {bowl->transform()};
    carry->EndInvs = {toast->transform()};
    carry->Hand = Grab("Tongs", Marker("TongsHome", carrying->transform(), {-600, -440}), {120, 120}, {160, 120, 90, 255}, 28)->transform();
    // Called last, because it takes no arguments and has just the fields to go by: lists and hand
    // must be set by now.
    carry->EditorInit();
    game->banYunGame = carry;

    // At 420 by 280 the second slice leaves a rim of 10 around the toast below it, which is 440 by
    // 300.
    game->tuSi2 = Ingredient("Slice2", s->transform(), {650, 150}, {420, 280}, kToast, top, true);

    // The knife, slid down its chain over the middle of the sandwich.
    DragItemWithArrowBtn* tool = Knife("Knife", s->transform(), {650, -250});
    // The cut animation was made before the knife and gets it only now. Both the animation and the
    // step refer to the same tool.
    cut->dragItem = tool->transform();
    // Four arrows straight down at x 0, 140 apart. The chain belongs to the step, so it keeps its
    // size and place when the plate is zoomed.
    const engine::Vector2 down[4] = {{0, 230}, {0, 90}, {0, -50}, {0, -190}};
    tool->btn = ArrowPath("KnifeChain", s->transform(), down, 4);
    game->dao = tool;
    return game;
}

}  // namespace

// BuildSandwichRecipe does not call this, so its caller has to. A group that a step newly plays
// needs its name added here.
void RegisterSandwichSounds() {
    RegisterSoundGroups({"冰箱门", "烤箱开关", "烤箱运行Loop", "转螺丝", "箭头音效", "削洋葱", "shua", "4气球碰撞", "拿物品",
                         "小成功", "切", "物品入场", "物品离场"});
}

engine::GameObject* BuildSandwichRecipe(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3SanMingZhiGame>();
    recipe->game1 = Toasting(root->transform());
    recipe->game2 = Dressing(root->transform());
    recipe->game3 = Assembly(root->transform());
    engine::GameObject* dish = DishPage(root->transform());
    engine::GameObject* dishPlate = Sign("FinalDishPlate", dish->transform(), {0, 0}, {640, 400}, {250, 250, 250, 255}, "", 0);
    // The halves are drawn anew for the dish page, a little wider than in Assembly: 230 wide at x
    // -140 and 140, which again leaves a gap of 50.
    for (int h = 0; h < 2; ++h) {
        const std::string side = h == 0 ? "Left" : "Right";
        engine::GameObject* half = Sign("FinalHalf" + side, dishPlate->transform(), {h == 0 ? -140.0f : 140.0f, 0}, {230, 300}, kToast, "", 0);
        Sign("FinalHalf" + side + "Filling", half->transform(), {0, -110}, {250, 60}, kCabbage, "", 0);
    }
    Label("FinalDishTitle", dish->transform(), {0, 300}, {1200, 100}, "Cabbage sandwich!", 72);
    // The last part is the page itself, while game1 to game3 hold game components.
    recipe->game4 = dish;
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, true);
    Hints(root->transform());
    return root;
}

}  // namespace content
