/*
 * Builds the restaurant scene in code and registers the templates it draws on. The scene builder
 * makes the recipe menu, an empty slot, the eating view and the coach view, and stores pointers to
 * them in one Lv3GameManager, which a delayed "Play" message then starts. Recipes are not part of
 * the scene: each is registered as a resource under the manager's own path for its index. That
 * index, 0 to 6, ties together a recipe's button, lock, dish, look and template, so their orders
 * must agree.
 */
#include "content/RestaurantScene.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/ProgressScenes.h"
#include "content/RecipesCereal.h"
#include "content/RecipesChicken.h"
#include "content/RecipesPasta.h"
#include "content/RecipesSalmon.h"
#include "content/RecipesSandwich.h"
#include "content/RecipesShrimp.h"
#include "content/RecipesWrap.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/MyGameStart.h"
#include "progress/restaurant/Lv3ChiShiWuAnim.h"
#include "progress/restaurant/Lv3GameManager.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

using namespace place;

namespace {

// Used both as the resource name and as the path in the particle manager's two lists, so the scene
// and the registration cannot drift apart.
constexpr const char* kBurst = "Restaurant/Burst";

// A recipe's title and colour on its menu button and its dish.
struct RecipeLook {
    const char* title;
    engine::Color32 colour;
};
// Indexed by recipe, in the order of the switch in BuildRecipe. Raising kRecipeCount without
// adding an entry here still compiles, but leaves that recipe with a null title and a zero colour.
const RecipeLook kRecipes[Lv3GameManager::kRecipeCount] = {
    {"Shrimp salad", {250, 170, 150, 255}},  {"Fruit cereal", {250, 220, 130, 255}},
    {"Tomato pasta", {240, 120, 100, 255}},   {"Cabbage sandwich", {170, 220, 140, 255}},
    {"Veggie wrap", {200, 230, 150, 255}},   {"Chicken salad", {230, 190, 130, 255}},
    {"Lemon salmon", {250, 160, 120, 255}},
};

// Centres a row of seven: index 0 lands at x = -810, 3 at 0 and 6 at 810. With buttons 240 wide,
// the step of 270 leaves gaps of 30, so another count needs a new start and step.
engine::Vector2 MenuSpot(int i) { return {-810.0f + 270.0f * static_cast<float>(i), 60}; }

// Gives back the same object, so a node can be built, switched off and stored in a single
// expression.
engine::GameObject* Hidden(engine::GameObject* g) {
    g->SetActive(false);
    return g;
}

// The recipe template at `index`, built under the name its resource path ends with.
engine::GameObject* BuildRecipe(int index) {
    // Drops the four characters of "Lv3/", so "Lv3/1虾仁沙拉" becomes "1虾仁沙拉". A path prefix of
    // another length would need another offset.
    const std::string name = Lv3GameManager::RecipePath(index).substr(4);
    switch (index) {
        case 0: return BuildShrimpSalad();
        case 1: return BuildCerealRecipe(name.c_str());
        case 2: return BuildPastaRecipe(name.c_str());
        case 3: return BuildSandwichRecipe(name.c_str());
        case 4: return BuildWrapRecipe(name.c_str());
        case 5: return BuildChickenRecipe(name.c_str());
        // Takes index 6 and any value without a case of its own, so an added recipe would come out
        // as the salmon until it gets a case. This builder and the one for index 0 are not passed
        // the name.
        default: return BuildSalmonRecipe();
    }
}

// The eating view: a table and the heroine (a stand-in armature whose bone "zhuo_0" carries the table
// top with the dishes), under a bar that fills while she eats.
Lv3ChiShiWuAnim* EatingView(engine::Transform* canvas) {
    engine::GameObject* view = engine::GameObject::CreateUI("EatingView", canvas);
    FillParent(view);
    engine::GameObject* bg = Picture("EatingBackdrop", view->transform(), {0, 0}, {0, 0}, {250, 235, 210, 255});
    FillParent(bg);
    NoPress(bg);
    engine::GameObject* heroine = Sign("Heroine", view->transform(), {0, 120}, {260, 420}, {250, 170, 200, 255}, "Mia", 48);
    auto* arm = heroine->AddComponent<engine::SkeletonAnimation>();
    arm->defaultClip = "eat";
    arm->defaultLoop = true;
    arm->SetClipDuration("eat", 0.6f);
    engine::Transform* spine = Marker("spine", heroine->transform(), {0, -120});
    // The pointer is not kept: the node matters through its name and its place under the spine. It
    // starts 240 units below the heroine's centre, at y = -120 in the view.
    engine::Transform* tableBone = Marker(Lv3ChiShiWuAnim::kTableBone, spine, {0, -120});
    (void)tableBone;
    engine::GameObject* sparkle = Sign("Sparkle", view->transform(), {300, 300}, {120, 120}, {255, 240, 140, 255}, "Yum", 36);
    auto* second = sparkle->AddComponent<engine::SkeletonAnimation>();
    second->defaultClip = "twinkle";
    second->defaultLoop = false;

    Sign("Table", view->transform(), {0, -250}, {1100, 60}, {170, 120, 80, 255}, "", 0);
    engine::GameObject* tableTop = engine::GameObject::CreateUI("TableTop", view->transform());
    Rect(tableTop)->SetAnchoredPosition({0, -180});
    engine::GameObject* dishes = engine::GameObject::CreateUI("Dishes", tableTop->transform());
    dishes->AddComponent<engine::CanvasGroup>();
    auto* eating = view->AddComponent<Lv3ChiShiWuAnim>();
    eating->shiWuPack = dishes->transform();
    // Dish i belongs to recipe i, although its node name counts from 1. All dishes share one spot
    // and start switched off, so showing one means activating just that entry.
    for (int i = 0; i < Lv3GameManager::kRecipeCount; ++i)
        eating->shiWuArray.emplace_back(
            Hidden(Sign("Dish" + std::to_string(i + 1), dishes->transform(), {0, 0}, {420, 120}, kRecipes[i].colour, kRecipes[i].title, 40)));
    eating->zhuoZiPack = tableTop->transform();
    eating->progressBar = Bar("EatingBar", view->transform(), {0, 450}, 700);
    return eating;
}

}  // namespace

void BuildRestaurantScene() {
    BuildPlaceScene(YeMianName::CanTing, [](engine::Transform* canvas) {
        Label("PlaceName", canvas, {0, 400}, {1400, 140}, "Restaurant", 96);
        Label("PlaceNote", canvas, {0, 290}, {1600, 70}, "Choose a recipe", 48);

        engine::GameObject* menu = engine::GameObject::CreateUI("RecipeMenu", canvas);
        FillParent(menu);
        menu->AddComponent<engine::CanvasGroup>();
        // The manager lives on an object of its own outside the canvas, so hiding or fading any
        // part of the screen does not touch it. Its fields are filled in step by step below.
        auto* kitchen = engine::GameObject::Create("Lv3GameManager")->AddComponent<Lv3GameManager>();
        for (int i = 0; i < Lv3GameManager::kRecipeCount; ++i) {
            kitchen->btns.emplace_back(ButtonPicture("RecipeBtn" + std::to_string(i + 1), menu->transform(), MenuSpot(i), {240, 170},
                                                     kRecipes[i].colour, kRecipes[i].title, 32));
            // Same spot and size as the button of this index, so the lock covers it exactly. The
            // manager gets the lock's transform, not its object.
            kitchen->lockImageArray.emplace_back(
                Sign("RecipeLock" + std::to_string(i + 1), menu->transform(), MenuSpot(i), {240, 170}, {170, 170, 180, 255}, "Locked", 40)
                    ->transform());
        }
        kitchen->btnPack = menu;
        // The skip button and the nodes after it hang from the canvas rather than the menu, so
        // fading the menu through its CanvasGroup leaves them as they are.
        kitchen->skipBtn = ButtonPicture("SkipBtn", canvas, {760, 450}, {260, 110}, {255, 255, 255, 255}, "Skip", 56);
        kitchen->jieSuoLiZi = UnlockBurst(canvas);
        engine::GameObject* slot = engine::GameObject::CreateUI("GameSlot", canvas);
        FillParent(slot);
        kitchen->gameSlot = slot->transform();
        kitchen->chiShiWuAnim = EatingView(canvas);
        ViewItemDisplay* coach = View(Sign("CoachView", canvas, {0, 60}, {1100, 260}, {210, 240, 220, 255},
                                           "Coach: well cooked and well eaten!", 56),
                                      DisplayAnimType::Scale, 0.1f);
        kitchen->jiaoLianView = coach;

        engine::GameObject* particles = engine::GameObject::CreateUI("ParticleManager", canvas);
        FillParent(particles);
        auto* bursts = particles->AddComponent<ParticleManager>();
        bursts->BigSuccessPathArray = {kBurst};
        bursts->SmallSuccessPathArray = {kBurst};

        // Starts the manager by a message half a second into the scene rather than by a call here,
        // when all the fields above are set. The name is a plain string, so renaming the manager's
        // method would not be caught by the compiler.
        auto* start = engine::GameObject::Create("RestaurantStart")->AddComponent<MyGameStart>();
        start->myMessage.TargetGO = kitchen->gameObject();
        start->myMessage.MessageName = "Play";
        start->delayTime = 0.5f;
    }, true);  // drawn through the main camera: the recipes' drag items need it
}

void RegisterRestaurantTemplates() {
    engine::Engine& e = engine::Engine::Get();
    // The index is captured by value because the factory outlives the loop; a reference would
    // point to a loop variable that no longer exists when a recipe is loaded.
    for (int i = 0; i < Lv3GameManager::kRecipeCount; ++i) e.RegisterResource(Lv3GameManager::RecipePath(i), [i] { return BuildRecipe(i); });
    e.RegisterResource(kBurst, BuildBurst);
    // Groups that already exist are skipped, so names shared with other scenes may be repeated
    // here.
    RegisterSoundGroups({"解锁", "通关", "吃东西", "小成功", "daojuchuxian"});
    RegisterRecipeSounds();
    RegisterPastaSounds();
    RegisterSalmonSounds();
    RegisterCerealSounds();
    RegisterWrapSounds();
    RegisterSandwichSounds();
    RegisterChickenSounds();
}

}  // namespace content
