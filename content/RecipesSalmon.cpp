/*
 * Builds the node tree of the lemon salmon recipe: six playable steps and a page with the finished
 * dish under one root. The step functions share a pattern: they make a page with Step, add the
 * step's game component, create pictures, markers and draggable things, and store pointers to them
 * in the component's fields. BuildSalmonRecipe runs the step functions in order and puts the
 * results into game1 to game6 of the root's Lv3SanWenYuGame, with the dish page as game7. The
 * sounds are registered by a separate call that the builder does not make.
 */
#include "content/RecipesSalmon.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/containers/ItemInventory.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/clock/ClockCtrl.h"
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"
#include "minigames/sprinkle/SanWenYuXuXianItemAnim.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "progress/restaurant/SmokeOcclude.h"
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "progress/restaurant/salmon/Lv3SanWenYuDouZiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuJianGuoGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuLiaoLiJiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuQieGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuShuCaiGame.h"
#include "progress/restaurant/salmon/Lv3SanWenYuZhuGame.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {

// The colour of the fish while it is raw: the whole fish, the raw picture in the pan and the piece
// flown in share it. Cut and fried fish use literals of their own, so a change here does not reach
// them.
constexpr engine::Color32 kSalmon{250, 150, 120, 255};
constexpr engine::Color32 kSteel{190, 195, 205, 255};



// A sized node, for things that measure their target by its width.
engine::Transform* Spot(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    // The node gets a place and a size but no picture, so it is invisible and its size serves as
    // the measure. The place is relative to the parent: a spot made under a plate or a pot goes
    // where that parent goes.
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g->transform();
}

// A knife dragged by the player, shown by its view.
engine::GameObject* Knife(const std::string& name, engine::Transform* parent, engine::Vector2 home) {
    // The knife hangs under a marker that stands at its home, so its own position there is {0, 0}.
    // No drag component is added here: CutStep puts a DragItem on the result and VegetablesStep a
    // DragItemWithArrowBtn.
    engine::GameObject* knife = Pressable(name, Marker(name + "Home", parent, home), {0, 0}, {110, 260}, kSteel, "Knife", 28);
    knife->AddComponent<ItemActionTrigger>()->distance = 80;
    View(knife, DisplayAnimType::Scale);
    return knife;
}

// ---- step 1: cut the fish, lay the steaks, salt, lemon ----

Lv3SanWenYuQieGame* CutStep(engine::Transform* root) {
    // Board and plate are the moving parents of this step. Fish, cut lines, steak homes and smoke
    // are children of the board; steak spots, salt spot and juice are children of the plate. They
    // travel along and need no positions of their own for the different stops.
    engine::GameObject* s = Step("SanWenYuQie", root, "Lemon salmon: cut the fish, plate it, salt and lemon");
    auto* game = s->AddComponent<Lv3SanWenYuQieGame>();

    engine::GameObject* board = Sign("CuttingBoard", s->transform(), {-250, -40}, {760, 420}, {220, 180, 130, 255}, "", 0);
    game->caiBan = board->transform();
    // The stops are children of the step, because under the board they would move with it and
    // could not be reached. At -450 the right edge of the 760 wide board is at -70, which leaves
    // 200 to the left edge of the plate at its first stop (350 - 220 = 130).
    game->caiBanPos2 = Marker("BoardAtPlating", s->transform(), {-450, -40});
    game->caiBanPos0 = Marker("BoardAway", s->transform(), {-1400, -40});
    game->before = Sign("WholeSalmon", board->transform(), {0, 0}, {620, 220}, kSalmon, "Whole salmon", 44)->transform();
    // Same place and size as the whole fish but faded to 0, so that one picture can give way to
    // the other without a jump.
    game->after = Faded(Sign("CutSalmon", board->transform(), {0, 0}, {620, 220}, {240, 200, 180, 255}, "Cut salmon", 44), 0)->transform();

    // The cut lines over the fish, cut with the knife in any order.
    engine::GameObject* linesNode = engine::GameObject::CreateUI("CutLines", board->transform());
    auto* lines = linesNode->AddComponent<SanWenYuXuXianCtrl>();
    // The lines at x -160, 0 and 160 divide the 620 wide fish, which reaches from -310 to 310. The
    // dotted line is 280 high against the fish's 220, so it sticks out by 30 at both ends.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::GameObject* line = engine::GameObject::CreateUI("CutLine" + n, linesNode->transform());
        Rect(line)->SetAnchoredPosition({-160.0f + 160.0f * static_cast<float>(i), 0});
        auto* anim = line->AddComponent<SanWenYuXuXianItemAnim>();
        anim->white = Sign("Dotted" + n, line->transform(), {0, 0}, {24, 280}, {255, 255, 255, 255}, ":", 40)->transform();
        // Cut mark and hint start inactive, so as built a line shows just its white dots.
        engine::GameObject* cut = Sign("CutMark" + n, line->transform(), {0, 0}, {14, 280}, {120, 40, 30, 255}, "", 0);
        cut->SetActive(false);
        anim->black = cut->transform();
        engine::GameObject* hint = Sign("CutHint" + n, line->transform(), {0, 170}, {150, 50}, {255, 240, 120, 255}, "cut here", 26);
        hint->SetActive(false);
        anim->fadeAnimGO = hint;
    }
    engine::GameObject* knife = Knife("FishKnife", s->transform(), {700, -300});
    lines->dragItem = knife->AddComponent<DragItem>();
    game->xuXian = lines;

    // The plate slides in from the right; the steaks go onto it one after the other.
    engine::GameObject* plate = Sign("Plate", s->transform(), {1250, -40}, {440, 300}, {250, 250, 250, 255}, "Plate", 34);
    game->panZi = plate->transform();
    // The plate is built at x 1250 and has two stops: 350, beside the shifted board, for laying
    // the steaks, and 0, the middle of the page, for the salt.
    game->panZiPos1 = Marker("PlateAtPlating", s->transform(), {350, -40});
    game->panZiPos2 = Marker("PlateAtSalting", s->transform(), {0, -40});
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        // The steaks lie at x -150 and 150 on the board; on the plate the same offset is scaled by
        // 0.6 to -90 and 90. The pictures there are 170 wide, so their inner edges are at -5 and 5
        // with a gap of 10. A factor below about 0.57 would make them overlap.
        const float x = k == 0 ? -150.0f : 150.0f;
        engine::GameObject* steak = Pressable("Steak" + n, Marker("Steak" + n + "Home", board->transform(), {x, -10}), {0, 0}, {230, 170},
                                              {240, 120, 90, 255}, "Steak " + n, 34);
        auto* trigger = steak->AddComponent<ItemActionTrigger>();
        // The trigger is aimed at the plate as a whole, with a distance of 120, while the drop
        // component below is given the steak's own spot on it.
        trigger->targetTrans = {plate->transform()};
        trigger->distance = 120;
        View(steak, DisplayAnimType::Scale);
        steak->AddComponent<DragItem>();
        auto* drop = steak->AddComponent<DragItemTrigger1Time>();
        drop->triggerPos = Marker("SteakSpot" + n, plate->transform(), {x * 0.6f, 0});
        // The dragged steak is to vanish after the drop, because a second picture at the same
        // spot, SteakOnPlate, takes its place. Otherwise both would lie there.
        drop->IsHideWhenFinish = true;
        (k == 0 ? game->yuPai1 : game->yuPai2) = drop;
        // The conditionals in this loop pick the field itself, not a value, so the assignments
        // fill yuPai1 and yuPanDisplay1 for k = 0, and yuPai2 and yuPanDisplay2 for k = 1.
        auto* shown = Sign("SteakOnPlate" + n, plate->transform(), {x * 0.6f, 0}, {170, 130}, {240, 120, 90, 255}, "Steak", 30)
                          ->AddComponent<ItemDisplayAnim>();
        (k == 0 ? game->yuPanDisplay1 : game->yuPanDisplay2) = shown;
    }
    game->ningMengDisplay = Faded(Sign("JuiceOnFish", plate->transform(), {0, 110}, {300, 50}, {250, 240, 120, 255}, "lemon juice", 28), 0)->transform();
    // The drop area is a 300 by 200 spot inside the 440 by 300 plate. It belongs to the plate, so
    // it is found at whichever stop the plate has reached.
    game->yan = Ingredient("Salt", s->transform(), {650, 250}, {150, 150}, {245, 245, 245, 255}, "Salt",
                         DropTarget(Spot("SaltSpot", plate->transform(), {0, 0}, {300, 200})->gameObject()), true);

    // The view sits on this outer node and the half is a picture inside it, so showing and hiding
    // work on the whole lemon while the half can be moved alone. The button is a child of the
    // step, so scaling the lemon leaves it untouched.
    engine::GameObject* lemon = Sign("Lemon", s->transform(), {0, 280}, {260, 170}, {250, 230, 80, 255}, "", 0);
    game->ningMeng = View(lemon, DisplayAnimType::Scale);
    game->ningMengJi = Sign("LemonHalf", lemon->transform(), {0, 0}, {220, 140}, {255, 240, 100, 255}, "Lemon", 40)->transform();
    game->ningMengLiZi = engine::GameObject::CreateUI("Juice", lemon->transform())->AddComponent<engine::ParticleSystem>();
    game->ningMengBtn = ButtonPicture("SqueezeBtn", s->transform(), {400, 280}, {280, 120}, {120, 210, 130, 255}, "Squeeze", 44);

    // The smoke over the fish while it turns into steaks; presses go through it.
    engine::GameObject* smoke = Sign("Smoke", board->transform(), {0, 0}, {720, 380}, {200, 200, 215, 215}, "", 0);
    Label("SmokeText", smoke->transform(), {0, 130}, {700, 80}, "~ smoke ~", 56);
    game->smokeOcclude = smoke->AddComponent<SmokeOcclude>();
    return game;
}

// ---- step 2: three portions of beans ----

Lv3SanWenYuDouZiGame* BeansStep(engine::Transform* root) {
    engine::GameObject* s = Step("SanWenYuDouZi", root, "Lemon salmon: slide the beans into the basket");
    auto* game = s->AddComponent<Lv3SanWenYuDouZiGame>();
    // The board's three stops, again children of the step and not of the board. The board itself
    // is built at x -1400, where outScreenPos1 lies, so it starts off to the left.
    game->outScreenPos1 = Marker("BoardIn", s->transform(), {-1400, 0});
    game->inScreenPos = Marker("BoardHere", s->transform(), {-250, 0});
    game->outScreenPos2 = Marker("BoardOut", s->transform(), {1400, 0});
    Sign("Basket", s->transform(), {-250, -260}, {560, 200}, {200, 160, 110, 255}, "Basket", 40);
    engine::GameObject* board = Sign("BeanBoard", s->transform(), {-1400, 100}, {620, 200}, {220, 180, 130, 255}, "", 0);
    auto* beans = board->AddComponent<Lv3CanDouAnim>();
    // Two sets of five beans share their columns, x -220 to 220 in steps of 110: one row at y 20
    // and another 60 lower. Both arrays are filled in the same order, so an index means the same
    // column in both.
    for (int i = 0; i < 5; ++i) {
        const float x = -220.0f + 110.0f * static_cast<float>(i);
        beans->itemArray1.emplace_back(Sign("Bean" + std::to_string(i + 1), board->transform(), {x, 20}, {80, 60}, {120, 190, 90, 255}, "", 0)->transform());
        beans->itemArray2.emplace_back(Sign("BeanDrop" + std::to_string(i + 1), board->transform(), {x, -40}, {80, 60}, {120, 190, 90, 255}, "", 0)->transform());
    }
    game->canDouAnim = beans;
    ArrowOrbitBtn* chains[3];
    // The chains lie on top of each other at the board's middle stop, x -250, and belong to the
    // step. They stay put while the board slides, so their x has to be changed together with
    // inScreenPos.
    for (int k = 0; k < 3; ++k) chains[k] = ArrowRow("BeanChain" + std::to_string(k + 1), s->transform(), {-250, 100});
    game->arrowOrbitBtn1 = chains[0];
    game->arrowOrbitBtn2 = chains[1];
    game->arrowOrbitBtn3 = chains[2];
    engine::GameObject* dish = Sign("BeanDish", s->transform(), {560, -60}, {520, 320}, {250, 250, 250, 255}, "", 0);
    Label("BeanDishTitle", dish->transform(), {0, 120}, {500, 60}, "The dish", 36);
    engine::Transform* portions[3];
    // Three portions at x -150, 0 and 150, faded to 0, so the dish starts out empty. The array's
    // length has to match the three canDou fields filled below.
    for (int k = 0; k < 3; ++k)
        portions[k] = Faded(Sign("Beans" + std::to_string(k + 1), dish->transform(), {-150.0f + 150.0f * static_cast<float>(k), -20}, {130, 110},
                                 {120, 190, 90, 255}, "beans", 30),
                            0)
                          ->transform();
    game->canDou1 = portions[0];
    game->canDou2 = portions[1];
    game->canDou3 = portions[2];
    return game;
}

// ---- step 3: two vegetables cut with the knife on its chains ----

Lv3QieShuCaiAnim* VegetableCut(const std::string& name, const std::string& text, engine::Transform* parent, engine::Color32 colour) {
    // Both vegetables are built at the same place, so the view on this outer node is what lets one
    // go and the other appear. The whole and the sliced picture, the stroke markers and the blade
    // are its children and scale with it.
    engine::GameObject* g = engine::GameObject::CreateUI(name + "Cut", parent);
    Rect(g)->SetAnchoredPosition({-200, -20});
    Rect(g)->SetSizeDelta({700, 400});
    View(g, DisplayAnimType::Scale);
    auto* cut = g->AddComponent<Lv3QieShuCaiAnim>();
    cut->hideItem = Sign(name, g->transform(), {0, 0}, {560, 170}, colour, text, 44)->transform();
    cut->displayItem = Sign(name + "Slices", g->transform(), {0, 0}, {560, 170}, colour, text + " slices", 44)->transform();
    // The stroke goes from y 230 down to y 60, a way of 170, and hPosArray gives its columns at x
    // -180, 0 and 180. These fall inside the 560 wide vegetable, which ends at -280 and 280.
    cut->startPos = Marker(name + "StrokeTop", g->transform(), {0, 230});
    cut->endPos = Marker(name + "StrokeBottom", g->transform(), {0, 60});
    cut->moveSlot = Marker(name + "Stroke", g->transform(), {0, 230});
    // As a child of moveSlot, whatever sits in this slot follows the stroke. moveSlot has to be
    // assigned first, since its Get() supplies the parent here.
    cut->slot = Marker(name + "KnifeSlot", cut->moveSlot.Get(), {0, 0});
    for (int i = 0; i < 3; ++i) cut->hPosArray.emplace_back(Marker(name + "StrokeAt" + std::to_string(i + 1), g->transform(), {-180.0f + 180.0f * static_cast<float>(i), 230}));
    // A picture for the cutting strokes, separate from the VegKnife that the player drags. It is
    // made with Sign and not with Pressable, and each vegetable has its own.
    engine::GameObject* blade = Sign(name + "CuttingKnife", g->transform(), {500, 0}, {80, 220}, kSteel, "", 0);
    cut->dao = blade->transform();
    return cut;
}

// The chains are made at the vegetables' own position, {-200, -20}, so the arrows run across them;
// moving one means moving the other. The dragged knife is shared and gets no chain assigned here.
Lv3SanWenYuShuCaiGame* VegetablesStep(engine::Transform* root) {
    engine::GameObject* s = Step("SanWenYuShuCai", root, "Lemon salmon: cut the vegetables along the arrows");
    auto* game = s->AddComponent<Lv3SanWenYuShuCaiGame>();
    Sign("VegBoard", s->transform(), {-200, -20}, {760, 360}, {220, 180, 130, 255}, "", 0);
    game->qieAnim1 = VegetableCut("Zucchini", "Zucchini", s->transform(), {120, 190, 90, 255});
    game->qieAnim2 = VegetableCut("Pepper", "Red pepper", s->transform(), {230, 70, 60, 255});
    game->arrowOrbitBtn1 = ArrowRow("VegChain1", s->transform(), {-200, -20});
    game->arrowOrbitBtn2 = ArrowRow("VegChain2", s->transform(), {-200, -20});
    engine::GameObject* knife = Knife("VegKnife", s->transform(), {700, -300});
    auto* tool = knife->AddComponent<DragItemWithArrowBtn>();
    tool->playForever = true;  // one knife for both chains
    game->dragItem = tool;
    return game;
}

// ---- step 4: boiling against the clock ----

engine::Transform* Hand(const std::string& name, engine::Transform* clock, float length, float width, engine::Color32 colour) {
    // Turning the pivot has to swing the needle about the clock's middle, so the needle is raised
    // by half its length and its lower end rests on the pivot. For the hand of length 100 the
    // picture's centre is at y 50 and it reaches from 0 to 100, within the face's radius of 120.
    // The caller gets the pivot, not the needle.
    engine::Transform* pivot = Marker(name, clock, {0, 0});
    NoPress(Picture(name + "Needle", pivot, {0, length / 2}, {width, length}, colour));
    return pivot;
}

Lv3SanWenYuZhuGame* BoilStep(engine::Transform* root) {
    engine::GameObject* s = Step("SanWenYuZhu", root, "Lemon salmon: boil the vegetables, then scoop them out");
    auto* game = s->AddComponent<Lv3SanWenYuZhuGame>();
    engine::GameObject* pot = Sign("Pot", s->transform(), {-250, -120}, {540, 320}, {120, 120, 130, 255}, "", 0);
    ViewItemDisplay* potView = View(pot, DisplayAnimType::Scale);
    // The pot is needed from the first moment, so its view is told to show at the start and not to
    // hide. Clock, bowl and ladle keep the view's defaults.
    potView->HideAtStart = false;
    potView->ShowAtStart = true;
    game->guoView = potView;
    engine::Transform* into = DropTarget(Spot("PotInside", pot->transform(), {0, 0}, {400, 240})->gameObject());
    // Faded to 1, that is, fully visible, to agree with the pot's inventory below, which starts
    // out holding its one item.
    engine::Transform* food = Faded(Sign("BoilingFood", pot->transform(), {0, 0}, {420, 160}, {170, 210, 120, 255}, "Beans, carrot, corn", 34), 1)->transform();

    const char* names[3] = {"Bean", "Carrot", "Corn"};
    const engine::Color32 colours[3] = {{120, 190, 90, 255}, {250, 150, 60, 255}, {250, 220, 90, 255}};
    DragItem* items[3];
    // Names, colours and places go by the same index; the places are y 260, 60 and -140 at x -780.
    // The std::string is needed because adding two C strings with + would not compile.
    for (int i = 0; i < 3; ++i)
        items[i] = Ingredient(std::string("Boil") + names[i], s->transform(), {-780, 260.0f - 200.0f * static_cast<float>(i)}, {170, 130}, colours[i],
                            names[i], into, true);
    game->dragItem1 = items[0];
    game->dragItem2 = items[1];
    game->dragItem3 = items[2];

    // The cooking clock over the pot: a face and two hands turning about its middle.
    engine::GameObject* clock = Sign("Clock", s->transform(), {-250, 250}, {240, 240}, {255, 255, 255, 255}, "", 0);
    View(clock, DisplayAnimType::Scale);
    Label("ClockTitle", clock->transform(), {0, -150}, {300, 50}, "Boiling...", 34);
    for (int h = 0; h < 4; ++h) {
        const char* marks[4] = {"12", "3", "6", "9"};
        const engine::Vector2 at[4] = {{0, 95}, {95, 0}, {0, -95}, {-95, 0}};
        Label(std::string("ClockMark") + marks[h], clock->transform(), at[h], {60, 40}, marks[h], 30);
    }
    auto* ctrl = clock->AddComponent<ClockCtrl>();
    ctrl->rotate1 = Hand("MinuteHand", clock->transform(), 100, 14, {40, 40, 60, 255});
    ctrl->rotate2 = Hand("HourHand", clock->transform(), 65, 22, {200, 60, 60, 255});
    // Made after both hands, so that it lies over the ends that meet in the middle. At 30 wide it
    // covers the needles, which are 14 and 22 wide.
    NoPress(Picture("ClockMiddle", clock->transform(), {0, 0}, {30, 30}, {40, 40, 60, 255}));
    game->clockCtrl = ctrl;

    engine::GameObject* bowl = Sign("Bowl", s->transform(), {450, -120}, {420, 240}, {240, 235, 220, 255}, "Bowl", 40);
    game->wan = View(bowl, DisplayAnimType::Scale);
    // The pot holds 1 of 1, and the bowl has room for 1, so a single carry moves the food. Each
    // displayArray has one picture for that one item, and its fading has to fit the count: the
    // pot's food at 1, the bowl's at 0.
    auto* from = pot->AddComponent<ItemInventory>();
    from->itemCountMax = 1;
    from->itemCount = 1;
    from->displayArray.emplace_back(food);
    auto* to = bowl->AddComponent<ItemInventory>();
    to->itemCountMax = 1;
    to->displayArray.emplace_back(Faded(Sign("BowlFood", bowl->transform(), {0, -20}, {320, 120}, {170, 210, 120, 255}, "Vegetables", 34), 0)->transform());
    engine::GameObject* ladle = Pressable("Ladle", Marker("LadleHome", s->transform(), {450, 180}), {0, 0}, {130, 200}, {160, 120, 90, 255}, "Ladle", 30);
    game->shaoZi = View(ladle, DisplayAnimType::Scale);
    auto* scoop = engine::GameObject::CreateUI("Scooping", s->transform())->AddComponent<ItemDrag2InventoryType2>();
    scoop->StartInvs = {pot->transform()};
    scoop->EndInvs = {bowl->transform()};
    scoop->Hand = ladle->transform();
    // EditorInit takes no arguments, so it can work only from the fields as they stand: both lists
    // and the hand have to be set before it. The pot and the bowl already carry their
    // ItemInventory by now, which matters because just their transforms are passed.
    scoop->EditorInit();
    game->laoGame = scoop;
    return game;
}

// ---- step 5: the blender ----

Lv3SanWenYuLiaoLiJiGame* BlenderStep(engine::Transform* root) {
    engine::GameObject* s = Step("SanWenYuLiaoLiJi", root, "Lemon salmon: blend the sauce");
    auto* game = s->AddComponent<Lv3SanWenYuLiaoLiJiGame>();
    engine::GameObject* blender = Sign("Blender", s->transform(), {-200, -40}, {300, 440}, {170, 200, 230, 255}, "", 0);
    game->liaoLiJiView = View(blender, DisplayAnimType::Scale);
    Label("BlenderTitle", blender->transform(), {0, 180}, {300, 60}, "Blender", 40);
    // Ingredients and sauce have the same place and size in the jar, with the sauce faded to 0, so
    // that blending can turn one into the other.
    game->caiLiao = Sign("InJar", blender->transform(), {0, -40}, {220, 160}, {200, 220, 160, 255}, "Peas, milk", 32)->transform();
    game->jiang = Faded(Sign("BlendedSauce", blender->transform(), {0, -40}, {220, 160}, {160, 200, 110, 255}, "Sauce", 36), 0)->transform();
    game->jiaoBanLiZi = engine::GameObject::CreateUI("Blending", blender->transform())->AddComponent<engine::ParticleSystem>();
    // One target serves both the ingredient bowl and the milk. It belongs to the blender and so
    // follows it when the view scales it.
    engine::Transform* jar = DropTarget(Spot("BlenderJar", blender->transform(), {0, 0}, {260, 360})->gameObject());
    game->wan = Ingredient("IngredientBowl", s->transform(), {-720, 150}, {220, 150}, {200, 220, 160, 255}, "Peas", jar, true);
    game->niuNai = Ingredient("Milk", s->transform(), {-720, -150}, {150, 220}, {250, 250, 255, 255}, "Milk", jar, true);
    game->kaiGuan = ButtonPicture("BlenderSwitch", s->transform(), {-200, -360}, {280, 110}, {240, 120, 80, 255}, "Switch on", 40);
    engine::GameObject* serving = Sign("ServingBowl", s->transform(), {500, -160}, {400, 220}, {240, 235, 220, 255}, "Sauce bowl", 36);
    game->wan2 = View(serving, DisplayAnimType::Scale);
    // Cup and target are children of the serving bowl, so they scale with its view. The cup's
    // place is relative to it: the bowl stands at {500, -160}, which puts the cup at {500, 160} on
    // the page.
    game->beiZi = Ingredient("SauceCup", serving->transform(), {0, 320}, {170, 190}, {160, 200, 110, 255}, "Cup of sauce",
                           DropTarget(Spot("ServingSpot", serving->transform(), {0, 0}, {300, 160})->gameObject()), false);
    return game;
}

// ---- step 6: frying ----

// Something that flies in from the left, is dragged into the pan, plays its frames there and flies
// out to the right.
ItemFlyInOut* Flown(const std::string& name, const std::string& text, engine::Transform* parent, engine::Transform* pan, engine::Color32 colour) {
    // The node fills the step, so places under it read as places on the page. The flight is given
    // by four objects: the start at x -1300, the offered place at -650, the place in the pan and
    // the exit at 1300. The pan's place comes from the caller and is shared by the flights; the
    // others belong to this node.
    engine::GameObject* node = engine::GameObject::CreateUI(name + "Fly", parent);
    FillParent(node);
    auto* fly = node->AddComponent<ItemFlyInOut>();
    engine::GameObject* item = Picture(name, node->transform(), {-1300, 250}, {220, 180}, colour);
    Label(name + "Text", item->transform(), {0, 60}, {220, 50}, text, 30);
    // Its frames run while it is in the pan: the item's "Play" is theirs.
    auto* anim = item->AddComponent<UIFrameAnim>();
    anim->autoStart = false;
    anim->time = 0.3f;
    const char* looks[3] = {"in", "in the pan", "sizzle"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* frame = Sign(name + "Frame" + std::to_string(i + 1), item->transform(), {0, -20}, {200, 90},
                                         {255, 255, 255, 160}, looks[i], 28);
        // The group gives a frame one alpha for its picture and its label together.
        frame->AddComponent<engine::CanvasGroup>();
        anim->imgs.emplace_back(frame->transform());
    }
    fly->mainItem = item;
    fly->mainItemSlot = item;  // the item is carried itself: the drag and the flights move one node
    // The item is built at the same {-1300, 250}, so the first flight begins without a jump.
    fly->startPos = Marker(name + "From", node->transform(), {-1300, 250})->gameObject();
    fly->inPos = Marker(name + "Offered", node->transform(), {-650, 250})->gameObject();
    fly->standByPos = pan->gameObject();
    fly->outPos = Marker(name + "Away", node->transform(), {1300, 250})->gameObject();
    fly->PlayingTime = 1.2f;
    return fly;
}

Lv3SanWenYuJianGuoGame* FryStep(engine::Transform* root) {
    engine::GameObject* s = Step("SanWenYuJianGuo", root, "Lemon salmon: drag each thing into the pan", {255, 240, 225, 255});
    auto* game = s->AddComponent<Lv3SanWenYuJianGuoGame>();
    engine::GameObject* pan = Sign("Pan", s->transform(), {0, -80}, {640, 380}, {70, 70, 80, 255}, "", 0);
    game->youBefore = Sign("ColdPan", pan->transform(), {0, -120}, {460, 70}, {110, 110, 120, 255}, "cold pan", 32)->transform();
    game->youAfter = Faded(Sign("HotOil", pan->transform(), {0, -120}, {460, 70}, {250, 200, 80, 255}, "hot oil", 32), 0)->transform();
    // Unlike the cold pan, the raw salmon is faded to 0 as well, since there is no fish in the pan
    // at first. The before and after pictures of a pair share place and size.
    game->yuBefore = Faded(Sign("RawSalmon", pan->transform(), {0, 40}, {380, 150}, kSalmon, "salmon", 40), 0)->transform();
    game->yuAfter = Faded(Sign("FriedSalmon", pan->transform(), {0, 40}, {380, 150}, {220, 130, 70, 255}, "fried salmon", 40), 0)->transform();
    // With the pan at y -80 and this spot at 80 within it, the items are played at the centre of
    // the page, {0, 0}.
    engine::Transform* into = Spot("PanPlace", pan->transform(), {0, 80}, {440, 300});
    game->you = Flown("Oil", "Oil", s->transform(), into, {250, 220, 80, 255});
    game->yu = Flown("Fish", "Salmon", s->transform(), into, kSalmon);
    game->shuCai1 = Flown("Zucchini", "Zucchini", s->transform(), into, {120, 190, 90, 255});
    game->shuCai2 = Flown("Pepper", "Red pepper", s->transform(), into, {230, 70, 60, 255});
    return game;
}

}  // namespace

// BuildSalmonRecipe does not call this, so its caller has to. The list covers the whole recipe; a
// step that comes to play another group needs the name added here.
void RegisterSalmonSounds() {
    RegisterSoundGroups({"切", "刀划鱼", "挤水果", "入篮子", "箭头音效", "钟表", "搅拌机Loop", "点火燃烧Loop", "物品入场", "物品离场",
                         "拿物品", "小成功", "huanyifu"});
}

// The root is named after the recipe's path without its first four characters: "Lv3/7柠檬三文鱼"
// becomes "7柠檬三文鱼". Those four are plain ASCII, so no multi-byte character is split. A path
// shorter than four characters would make substr throw std::out_of_range.
engine::GameObject* BuildSalmonRecipe() {
    engine::GameObject* root = engine::GameObject::CreateUI(Lv3GameManager::RecipePath(6).substr(4));
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3SanWenYuGame>();
    recipe->game1 = CutStep(root->transform());
    recipe->game2 = BeansStep(root->transform());
    recipe->game3 = VegetablesStep(root->transform());
    recipe->game4 = BoilStep(root->transform());
    recipe->game5 = BlenderStep(root->transform());
    recipe->game6 = FryStep(root->transform());
    engine::GameObject* dish = DishPage(root->transform());
    // A still picture of the result, without a game component. Its colours repeat those of the
    // earlier steps by hand, such as {220, 130, 70} for the fried salmon and {160, 200, 110} for
    // the sauce, so a change there has to be made here too.
    engine::GameObject* plate = Sign("FinalDishPlate", dish->transform(), {0, -20}, {760, 440}, {250, 250, 250, 255}, "", 0);
    Label("FinalDishTitle", dish->transform(), {0, 300}, {1200, 100}, "Lemon salmon!", 80);
    Sign("FinalDishFish", plate->transform(), {0, 40}, {420, 170}, {220, 130, 70, 255}, "fried salmon", 40);
    Sign("FinalDishLemon", plate->transform(), {250, 120}, {140, 90}, {250, 230, 80, 255}, "lemon", 30);
    Sign("FinalDishBeans", plate->transform(), {-240, -130}, {200, 90}, {120, 190, 90, 255}, "beans", 30);
    Sign("FinalDishVeg", plate->transform(), {0, -130}, {200, 90}, {230, 70, 60, 255}, "vegetables", 30);
    Sign("FinalDishSauce", plate->transform(), {240, -130}, {200, 90}, {160, 200, 110, 255}, "sauce", 30);
    recipe->game7 = dish;
    // Bar and hints are made once, under the root and after the pages, so they belong to no single
    // step.
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, false);
    Hints(root->transform());
    return root;
}

}  // namespace content
