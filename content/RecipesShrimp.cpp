/*
 * Builds the shrimp salad as a tree of objects made in code: one root, a step for the pan, a step
 * for the salad, and a progress bar and hints that belong to the root. Each step builder creates
 * its step node, adds the game component that will run it, and stores the pictures, drag items and
 * arrow chains in that component's fields. The builders only place and connect things; what
 * happens in play is left to the components. Drop targets are created before the items that aim at
 * them, because the items take the target's transform.
 */
#include "content/RecipesShrimp.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame1.h"
#include "progress/restaurant/shrimp/Lv3XiaRenGame2.h"
#include "ui/display/DisplayComponents.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/progress/ProgressBar.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {

// A drag item resting at `at` whose trigger aims at `target` (given the plain drop animation), shown
// by its view.
DragItem* DropItem(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                   engine::Color32 colour, const std::string& text, engine::Transform* target) {
    engine::GameObject* g = Pressable(name, parent, at, size, colour, text, 36);
    auto* trigger = g->AddComponent<ItemActionTrigger>();
    // Assigning a one-element list replaces any earlier targets, so the item has exactly one place
    // to go.
    trigger->targetTrans = {target};
    View(g, DisplayAnimType::Scale);
    return g->AddComponent<DragItem>();
}

// The pan: the raw shrimp tipped in, cooked under the bar while the pan wobbles, then the pan's
// handle dragged to the clean plate.
Lv3XiaRenGame1* PanStep(engine::Transform* root) {
    engine::GameObject* step = Step("XiaRen1", root, "Shrimp salad: cook the shrimp");
    auto* pan = step->AddComponent<Lv3XiaRenGame1>();
    engine::GameObject* panObject = Sign("Pan", step->transform(), {0, 40}, {560, 320}, {90, 90, 100, 255}, "", 0);
    DropTarget(panObject);
    auto* wobble = panObject->AddComponent<UIMoveAnim>();
    // The pan stands still after building; the step's game gets the wobble through moveAnim and
    // can run it when the cooking calls for it.
    wobble->AutoStart = false;
    wobble->OffsetY = 12;
    wobble->timeMin = 0.15f;
    wobble->timeMax = 0.25f;
    pan->moveAnim = wobble;
    // The raw and the cooked shrimp are children of the pan with the same centre and size, so they
    // move with its wobble and one can take the other's place without a jump.
    pan->sheng = Sign("RawShrimp", panObject->transform(), {0, 0}, {420, 220}, {200, 190, 200, 255}, "Raw shrimp", 48)->transform();
    engine::GameObject* cooked = Sign("CookedShrimp", panObject->transform(), {0, 0}, {420, 220}, {250, 140, 90, 255}, "Cooked shrimp", 48);
    // Made invisible by alpha rather than switched off, so the raw picture is the only one seen at
    // first while the cooked one stays an active object.
    MyUGUI::FadeImmediate(cooked, 0);
    pan->shu = cooked->transform();
    engine::GameObject* plate = Sign("CleanPlate", step->transform(), {620, -260}, {340, 200}, {235, 240, 250, 255}, "Clean plate", 40);
    DropTarget(plate);
    pan->shuPanZi = View(plate, DisplayAnimType::Scale);
    pan->shengPanZi = DropItem("RawPlate", step->transform(), {-640, -260}, {320, 200}, {220, 200, 210, 255}, "Raw shrimp", panObject->transform());
    // The handle hangs on the step, not on the pan, so it does not follow the pan's wobble. It
    // spans x -540 to -300, just left of the pan's edge at -280.
    engine::GameObject* handle = Pressable("PanHandle", step->transform(), {-420, 40}, {240, 80}, {170, 120, 90, 255}, "Handle", 36);
    handle->AddComponent<ItemActionTrigger>()->targetTrans = {plate->transform()};
    pan->guo = handle->AddComponent<DragItem>();
    return pan;
}

// One grated vegetable: the name prefixes its scene objects, the text is what the player reads,
// and the colour is shared by the vegetable, its shreds and its heaps.
struct Vegetable {
    const char* name;
    const char* text;
    engine::Color32 colour;
};
// The order matters: SaladStep wires index 0 into the zucchini's fields and index 1 into the
// carrot's.
constexpr Vegetable kVegetables[2] = {{"Zucchini", "Zucchini", {120, 190, 90, 255}}, {"Carrot", "Carrot", {250, 150, 60, 255}}};
// Both vegetables, their chains and their grating strokes are placed from this one point, so they
// stay lined up if it moves.
constexpr engine::Vector2 kVegetableAt{-250, 130};
constexpr engine::Vector2 kBowlAt{450, -150};

// The salad: two vegetables grated three times each on a chain of arrows, five ingredients dropped
// into the bowl, the stirring.
Lv3XiaRenGame2* SaladStep(engine::Transform* root) {
    engine::GameObject* step = Step("XiaRen2", root, "Shrimp salad: grate, fill and stir");
    auto* salad = step->AddComponent<Lv3XiaRenGame2>();
    engine::GameObject* bowl = Sign("Bowl", step->transform(), kBowlAt, {520, 260}, {230, 220, 200, 255}, "Bowl", 44);
    DropTarget(bowl);
    engine::GameObject* mixture = Sign("Mixture", bowl->transform(), {0, -60}, {380, 90}, {200, 120, 100, 255}, "Salad", 36);
    mixture->AddComponent<SinglePicGradientDisplay>();
    MyUGUI::FadeImmediate(mixture, 0);

    // Filled as v * 3 + k: the zucchini owns 0 to 2 and the carrot 3 to 5. Object names count from
    // one, so the carrot's second pass (v = 1, k = 1) is chains[4], named "Chain5".
    ArrowOrbitBtn* chains[6] = {};
    for (int v = 0; v < 2; ++v) {
        const Vegetable& veg = kVegetables[v];
        const std::string name = veg.name;
        ViewItemDisplay* view = View(Sign(name, step->transform(), kVegetableAt, {460, 150}, veg.colour, veg.text, 48), DisplayAnimType::Scale);
        for (int k = 0; k < 3; ++k) chains[v * 3 + k] = ArrowRow("Chain" + std::to_string(v * 3 + k + 1), step->transform(), kVegetableAt);
        engine::GameObject* grater = Pressable(name + "Grater", step->transform(), {-720, -260}, {160, 220}, {170, 180, 190, 255}, "Grater", 34);
        grater->AddComponent<ItemActionTrigger>();
        View(grater, DisplayAnimType::Scale);
        auto* tool = grater->AddComponent<DragItemWithArrowBtn>();
        tool->playForever = true;
        tool->btn = chains[v * 3];  // the first pass's chain; the next ones follow at each pass's end

        engine::GameObject* gratingObject = engine::GameObject::CreateUI(name + "Grating", step->transform());
        auto* grating = gratingObject->AddComponent<Lv3PaoSiAnim>();
        grating->moveItem = Sign(name + "Grating", gratingObject->transform(), {kVegetableAt.x, 280}, {140, 190}, {170, 180, 190, 255}, "Grater", 30)->transform();
        // The stroke runs diagonally, from (-370, 260) down to (-130, 60), across the vegetable's
        // centre line.
        grating->pos1 = Marker(name + "StrokeFrom", gratingObject->transform(), {kVegetableAt.x - 120, 260});
        grating->pos2 = Marker(name + "StrokeTo", gratingObject->transform(), {kVegetableAt.x + 120, 60});
        engine::GameObject* shred = Sign(name + "Shred", gratingObject->transform(), {kVegetableAt.x, 40}, {20, 40}, veg.colour, "", 0);
        // The shred is a live scene object serving as a template, so it is switched off to keep
        // the template itself out of sight.
        shred->SetActive(false);
        grating->shredPrefab = shred;
        grating->shredParent = gratingObject->transform();
        grating->shuiGuo = Sign(name + "Grated", gratingObject->transform(), {kVegetableAt.x, 20}, {300, 60}, veg.colour, "grated", 30)->transform();
        // One heap for each pass, placed in the bowl's own coordinates: the zucchini's at x -180,
        // -120 and -60, the carrot's shifted by 200 to 20, 80 and 140.
        for (int h = 0; h < 3; ++h)
            grating->shuiGuoSiInWanArray.emplace_back(Sign(name + "Heap" + std::to_string(h + 1), bowl->transform(),
                                                           {-180.0f + 60.0f * static_cast<float>(h) + 200.0f * static_cast<float>(v), 40},
                                                           {70, 50}, veg.colour, "", 0)
                                                          ->transform());

        (v == 0 ? salad->xiHuLuView : salad->huLuoBoView) = view;
        (v == 0 ? salad->dragItem : salad->dragItem2) = tool;
        (v == 0 ? salad->paoSiAnim : salad->paoSiAnim2) = grating;
    }
    // The fields count from one and the array from zero: 1 to 3 are the zucchini's passes, 4 to 6
    // the carrot's.
    salad->arrowBtn1 = chains[0];
    salad->arrowBtn2 = chains[1];
    salad->arrowBtn3 = chains[2];
    salad->arrowBtn4 = chains[3];
    salad->arrowBtn5 = chains[4];
    salad->arrowBtn6 = chains[5];

    const char* ingredients[5] = {"Shrimp", "Lettuce", "Tomato", "Corn", "Dressing"};
    const engine::Color32 colours[5] = {{250, 140, 90, 255}, {150, 220, 110, 255}, {240, 90, 80, 255}, {250, 220, 90, 255}, {250, 250, 230, 255}};
    DragItem* items[5] = {};
    // The ingredients stand in a row at x -820, -650, -480, -310 and -140; a step of 170 against a
    // width of 150 leaves gaps of 20.
    for (int i = 0; i < 5; ++i)
        items[i] = DropItem(std::string("CaiLiao") + std::to_string(i + 1), step->transform(),
                            {-820.0f + 170.0f * static_cast<float>(i), -380}, {150, 110}, colours[i], ingredients[i], bowl->transform());
    salad->caiLiao1 = items[0];
    salad->caiLiao2 = items[1];
    salad->caiLiao3 = items[2];
    salad->caiLiao4 = items[3];
    salad->caiLiao5 = items[4];

    // The stirring: three stars around the bowl, reached with the spoon.
    MixGame* mix = Stirring(step->transform(),
                            {{kBowlAt.x - 160, kBowlAt.y}, {kBowlAt.x, kBowlAt.y + 80}, {kBowlAt.x + 160, kBowlAt.y}, {kBowlAt.x, kBowlAt.y - 80}}, 3, mixture);
    salad->mixGame = mix;
    return salad;
}

}  // namespace

engine::GameObject* BuildShrimpSalad() {
    // Cuts the first four characters off the path, so "Lv3/1虾仁沙拉" would give a root named "1虾仁沙拉".
    engine::GameObject* root = engine::GameObject::CreateUI(Lv3GameManager::RecipePath(0).substr(4));
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3XiaRenGame>();
    recipe->xiaRenGame1 = PanStep(root->transform());
    recipe->xiaRenGame2 = SaladStep(root->transform());
    // The bar and the hints get the root as parent rather than a step, so they serve both steps.
    SharedProgressBar(root->transform(), {0, 340}, DisplayAnimType::Scale, false, -1);
    Hints(root->transform());
    return root;
}

// BuildShrimpSalad does not call this; registering the sounds is a separate call.
void RegisterRecipeSounds() { RegisterSoundGroups({"锅热菜", "削洋葱", "箭头音效", "shua", "4气球碰撞", "拿物品", "错误音"}); }

}  // namespace content
