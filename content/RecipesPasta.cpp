/*
 * Builds the tomato pasta recipe: making the sauce, boiling the pasta, frying, and a final dish
 * page. Sauce, Boil and Fry each create a step under the shared root, store the objects their game
 * component works with in its fields and return that component; BuildPastaRecipe keeps them as
 * game1 to game3 and the page as game4. Some parts are pairs of pictures in one place, such as raw
 * and cooked pasta, with the later look starting transparent so that it can replace the first.
 * Fields that link two parts, such as the knife and its arrows, are set once both exist.
 */
#include "content/RecipesPasta.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/ProgressBarLog.h"
#include "content/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/containers/ItemInventory.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"
#include "progress/restaurant/pasta/Lv3ChaoFanQieGame.h"
#include "progress/restaurant/pasta/Lv3FanQieJiangGame.h"
#include "progress/restaurant/pasta/Lv3FanQieYiMianGame.h"
#include "progress/restaurant/pasta/Lv3ZhuYiMianGame.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {



Lv3FanQieJiangGame* Sauce(engine::Transform* root) {
    engine::GameObject* s = Step("FanQieJiang", root, "Tomato sauce: cut the tomato, fill the blender", {255, 245, 230, 255});
    auto* game = s->AddComponent<Lv3FanQieJiangGame>();
    game->caiBanView = View(Sign("Board", s->transform(), {-200, -60}, {700, 420}, {220, 180, 130, 255}, "", 0), DisplayAnimType::Scale);
    game->caiBanView->HideAtStart = false;  // the board is on the table from the start; the sauce hides it

    engine::GameObject* cutNode = engine::GameObject::CreateUI("TomatoCut", s->transform());
    Rect(cutNode)->SetAnchoredPosition({-200, -60});
    auto* cut = cutNode->AddComponent<Lv3QieFanQieAnim>();
    cut->hideItem = Sign("TomatoWhole", cutNode->transform(), {0, 0}, {240, 240}, {230, 60, 50, 255}, "Tomato", 40)->transform();
    cut->displayItem = Faded(Sign("TomatoCutLook", cutNode->transform(), {0, 0}, {300, 200}, {240, 110, 90, 255}, "Cut", 40), 0)->transform();
    // The stroke runs 180 units down in the node's coordinates. With the node at (-200, -60), that
    // is from y = 160 to y = -20 in the step. moveSlot begins at the start point and carries the
    // slot, which has no offset of its own.
    cut->startPos = Marker("Top", cutNode->transform(), {0, 220});
    cut->endPos = Marker("Bottom", cutNode->transform(), {0, 40});
    cut->moveSlot = Marker("MoveSlot", cutNode->transform(), {0, 220});
    cut->slot = Marker("Slot", cut->moveSlot.Get(), {0, 0});
    game->qieFanQieAnim = cut;

    DragItemWithArrowBtn* tool = Knife("Knife", s->transform(), {-700, -300});
    // The cut is given the very knife the player drags, so this field has to wait until Knife has
    // made it.
    cut->dragItem = tool->transform();
    engine::GameObject* chainNode = engine::GameObject::CreateUI("KnifeChain", s->transform());
    // The row clears the board: the board's top edge is at -60 + 210 = 150, and arrows 110 high
    // centred on 260 begin at 205.
    Rect(chainNode)->SetAnchoredPosition({-200, 260});
    engine::Transform* arrows = Marker("Arrows", chainNode->transform(), {0, 0});
    // The product 200 * a is worked out as an int and then added to the float, which gives x =
    // -200, 0 and 200.
    for (int a = 0; a < 3; ++a) Picture("Arrow" + std::to_string(a), arrows, {-200.0f + 200 * a, 0}, {110, 110}, {255, 140, 50, 255});
    auto* chain = chainNode->AddComponent<ArrowOrbitBtn>();
    chain->btnParent = arrows;
    tool->btn = chain;
    game->dao = tool;

    engine::GameObject* blender = Sign("Blender", s->transform(), {600, -60}, {260, 380}, {170, 200, 230, 255}, "Blender", 40);
    game->liaoLiJiView = View(blender, DisplayAnimType::Scale);
    // The empty look and the sauce take the same place and size, so changing from one to the other
    // causes no shift.
    auto* run = blender->AddComponent<Lv3LiaoLiJiAnim>();
    run->hideItem = Sign("BlenderEmpty", blender->transform(), {0, -60}, {200, 160}, {230, 240, 250, 255}, "", 0)->transform();
    run->displayItem = Faded(Sign("BlenderSauce", blender->transform(), {0, -60}, {200, 160}, {220, 60, 50, 255}, "Sauce", 32), 0)->transform();
    engine::Transform* jar = Box(Marker("BlenderJar", blender->transform(), {0, 60})->gameObject());
    // The marker repeats the blender's position as a child of the step and does not follow the
    // blender. If the blender is moved in the layout, this value has to be changed with it.
    game->liaoLiJiPos = Marker("BlenderPlace", s->transform(), {600, -60});
    for (int i = 0; i < 2; ++i)
        game->fanQieKuaiArray.emplace_back(
            Ingredient("Piece" + std::to_string(i + 1), s->transform(), {-320.0f + 240 * i, -300}, {240, 90, 70, 255}, jar, false));
    return game;
}

Lv3ZhuYiMianGame* Boil(engine::Transform* root) {
    engine::GameObject* s = Step("ZhuYiMian", root, "Boil the pasta, then scoop it onto the plate", {235, 245, 255, 255});
    auto* game = s->AddComponent<Lv3ZhuYiMianGame>();
    engine::GameObject* pot = Sign("Pot", s->transform(), {-300, -40}, {460, 320}, {120, 120, 130, 255}, "", 0);
    game->sheng = Sign("RawPasta", pot->transform(), {0, 0}, {360, 200}, {250, 230, 160, 255}, "Raw pasta", 36)->transform();
    game->shu = Faded(Sign("CookedPasta", pot->transform(), {0, 0}, {360, 200}, {250, 200, 90, 255}, "Cooked pasta", 36), 0)->transform();
    // The cloud belongs to the step, not the pot, and starts 40 above it: its lower edge is at 220
    // - 60 = 160, the pot's top edge at -40 + 160 = 120.
    game->yanWu = Faded(Sign("SteamCloud", s->transform(), {-300, 220}, {400, 120}, {255, 255, 255, 255}, "Steam", 36), 0)->transform();
    game->ZhengQi = engine::GameObject::CreateUI("Steam", s->transform())->AddComponent<engine::ParticleSystem>();
    game->btn = ButtonPicture("StoveSwitch", s->transform(), {-300, -330}, {300, 120}, {240, 120, 80, 255}, "Fire on", 44);
    engine::GameObject* plate = Sign("Plate", s->transform(), {450, -40}, {420, 260}, {250, 250, 250, 255}, "Plate", 40);
    game->panZiView = View(plate, DisplayAnimType::Scale);
    // Scooping is set up as a move between two inventories: the pot holds its single item from the
    // start, and the plate has room for one. The plate's itemCount is not set here and keeps the
    // component's default.
    auto* scoop = engine::GameObject::CreateUI("Scooping", s->transform())->AddComponent<ItemDrag2InventoryType2>();
    auto* from = pot->AddComponent<ItemInventory>();
    from->itemCountMax = 1;
    from->itemCount = 1;
    // The pot's inventory uses the same picture that shows the cooked pasta, so game->shu must
    // have been stored before this line.
    from->displayArray.emplace_back(game->shu.Get());
    auto* to = plate->AddComponent<ItemInventory>();
    to->itemCountMax = 1;
    to->displayArray.emplace_back(Faded(Sign("PlatedPasta", plate->transform(), {0, 0}, {300, 160}, {250, 200, 90, 255}, "Pasta", 36), 0)->transform());
    scoop->StartInvs = {pot->transform()};
    scoop->EndInvs = {plate->transform()};
    // The tongs' home is a child of the plate, so it moves and scales with it. At 260 below the
    // plate's centre it lies at (450, -300) in the step.
    scoop->Hand = Grab("Tongs", Marker("TongsHome", plate->transform(), {0, -260}), {120, 120}, {160, 120, 90, 255}, 28)->transform();
    // EditorInit is called last, so that it finds both inventories and the hand already set.
    // Changes to these fields belong above this call.
    scoop->EditorInit();
    game->shaoZiGame = scoop;
    return game;
}

Lv3ChaoFanQieGame* Fry(engine::Transform* root) {
    engine::GameObject* s = Step("ChaoFanQie", root, "Fry the sauce: fire on, then add everything to the pan", {255, 240, 225, 255});
    auto* game = s->AddComponent<Lv3ChaoFanQieGame>();
    engine::GameObject* pan = Sign("Pan", s->transform(), {0, 40}, {520, 320}, {70, 70, 80, 255}, "Pan", 40);
    // All nine items are dropped into this one box, so the target does not tell them apart; the
    // separate fields of the game component do.
    engine::Transform* into = Box(Marker("PanInside", pan->transform(), {0, 0})->gameObject());
    game->huo = Faded(Sign("Flame", s->transform(), {0, -180}, {420, 80}, {255, 150, 40, 255}, "Fire", 36), 1)->transform();
    game->liZiBtn = ButtonPicture("FireBtn", s->transform(), {0, -330}, {300, 110}, {240, 120, 80, 255}, "Fire on", 44);
    game->zhengQi = engine::GameObject::CreateUI("PanSteam", pan->transform())->AddComponent<engine::ParticleSystem>();
    struct Spot {
        const char* name;
        engine::Vector2 at;
        engine::Color32 colour;
    };
    // The row number is the link to the fields below: row 7, Sauce, becomes fanQieZhi, so rows and
    // assignments must change together. The items stand in three columns at x = -760, -560 and
    // 560, with heights of 250, 50 and -150 in each.
    const Spot spots[9] = {
        {"Oil", {-760, 250}, {250, 220, 80, 255}},      {"Onion", {-760, 50}, {230, 200, 230, 255}},
        {"Spatula1", {-760, -150}, {150, 110, 80, 255}}, {"Salt", {-560, 250}, {245, 245, 245, 255}},
        {"Pepper", {-560, 50}, {90, 80, 80, 255}},      {"Herbs", {-560, -150}, {110, 180, 90, 255}},
        {"Garlic", {560, 250}, {240, 235, 210, 255}},   {"Sauce", {560, 50}, {220, 60, 50, 255}},
        {"Spatula2", {560, -150}, {150, 110, 80, 255}},
    };
    // The array starts uninitialised, and the loop writes all nine entries before the first one is
    // read. The count of 9 appears in both arrays and in the loop and must stay equal.
    DragItem* items[9];
    for (int i = 0; i < 9; ++i) items[i] = Ingredient(spots[i].name, s->transform(), spots[i].at, spots[i].colour, into, true);
    game->you = items[0];
    game->yangCong = items[1];
    // The spatula exists twice, as guoChan and guoChan2. Each is a drag item of its own, so the
    // two do not share any state.
    game->guoChan = items[2];
    game->yan = items[3];
    game->hujiao = items[4];
    game->xiangCao = items[5];
    game->daSuan = items[6];
    game->fanQieZhi = items[7];
    game->guoChan2 = items[8];
    return game;
}

}  // namespace

void RegisterPastaSounds() {
    RegisterSoundGroups({"箭头音效", "切水果", "搅拌机Loop", "火烧声音Loop", "锅热菜", "拿物品", "小成功"});
}

engine::GameObject* BuildPastaRecipe(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    // The component is added to the root before its steps exist, so its fields are filled one by
    // one as the steps are built, all before the root is returned.
    auto* recipe = root->AddComponent<Lv3FanQieYiMianGame>();
    recipe->game1 = Sauce(root->transform());
    recipe->game2 = Boil(root->transform());
    recipe->game3 = Fry(root->transform());
    engine::GameObject* dish = DishPage(root->transform());
    Sign("FinalDishPlate", dish->transform(), {0, 0}, {560, 360}, {240, 120, 100, 255}, "Tomato pasta!", 64);
    // game4 takes the page's GameObject, whereas the three fields before it hold the components
    // returned by the step functions.
    recipe->game4 = dish;
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, true);
    Hints(root->transform());
    return root;
}

}  // namespace content
