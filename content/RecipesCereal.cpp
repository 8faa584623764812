/*
 * Builds the fruit cereal recipe as one tree of UI objects and wires the pieces into the game
 * components that run it. BuildCerealRecipe makes the root, then Order and Bowl each add a step
 * under it, fill that step's component with the transforms and drag items it works on, and return
 * it for the recipe to hold as game1 and game2. The functions here create objects and set fields;
 * they do not react to play. The reward star is tied to the recipe by the key kStar, which the
 * registering function and the builder both use.
 */
#include "content/RecipesCereal.h"

#include <string>

#include "content/PlaceSceneParts.h"
#include "content/RecipeParts.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoHunHeGame.h"
#include "progress/restaurant/cereal/Lv3ShuiGuoMaiPianGame.h"

namespace content {

using namespace place;
using namespace recipe;

namespace {

constexpr const char* kStar = "Restaurant/CerealStar";

struct Fruit {
    const char* name;
    engine::Color32 colour;
};
// Order uses the index as list position and as layer height, and the name as object name and
// visible text at once, so renaming a fruit also changes the key its delivery is matched by.
constexpr Fruit kFruits[3] = {{"Strawberry", {235, 70, 80, 255}}, {"Banana", {250, 225, 90, 255}}, {"Kiwi", {130, 190, 80, 255}}};


// The fruit order: the card with its three places and ticks, the three fruits, the blender.
Lv3ShuiGuoGame* Order(engine::Transform* root) {
    engine::GameObject* s = Step("ShuiGuo", root, "Fruit cereal: drag the fruits on the card into the blender", {255, 245, 235, 255});
    auto* game = s->AddComponent<Lv3ShuiGuoGame>();

    engine::GameObject* card = Sign("OrderCard", s->transform(), {-250, 170}, {800, 300}, {255, 255, 255, 255}, "", 0);
    Label("OrderCardTitle", card->transform(), {0, 115}, {760, 60}, "Order", 44);
    // The places stand at x = -250, 0 and 250. Frames 210 wide leave gaps of 40 and end at 355,
    // inside the card's half-width of 400.
    for (int i = 0; i < 3; ++i) {
        const float x = -250.0f + 250.0f * static_cast<float>(i);
        Sign("PlaceFrame" + std::to_string(i + 1), card->transform(), {x, 0}, {210, 150}, {235, 235, 240, 255}, "", 0);
        // Slots and ticks are added in the same pass, so index i means the same place in both
        // lists.
        game->displaySlotArray.emplace_back(Marker("Place" + std::to_string(i + 1), card->transform(), {x, 0}));
        game->marks.emplace_back(Sign("Tick" + std::to_string(i + 1), card->transform(), {x, -110}, {120, 50}, {90, 200, 100, 255}, "OK", 36)
                                     ->transform());
    }
    // The card's pictures carry the fruits' names: a delivery is matched to its place by name.
    engine::Transform* pictures = Marker("CardPictures", card->transform(), {0, 0});

    engine::GameObject* blender = Sign("Blender", s->transform(), {500, -130}, {320, 460}, {200, 220, 240, 255}, "", 0);
    Label("BlenderName", blender->transform(), {0, -270}, {320, 60}, "Blender", 40);
    game->liaoLiJi = blender->transform();
    // The drop spots and the fruit layers become children of this object, so its CanvasGroup
    // covers them together. The juice is a sibling at the same place and size and lies outside
    // that group.
    engine::GameObject* inside = Picture("BlenderContents", blender->transform(), {0, -40}, {260, 340}, {230, 240, 250, 255});
    inside->AddComponent<engine::CanvasGroup>();
    game->liaoLiJiHide = inside->transform();
    game->liaoLiJiDisplay =
        Faded(Sign("Juice", blender->transform(), {0, -40}, {260, 340}, {245, 150, 140, 255}, "Fruit juice", 40), 0)->transform();
    game->liZi = engine::GameObject::CreateUI("Blending", blender->transform())->AddComponent<engine::ParticleSystem>();
    // Entry k of all three lists filled here belongs to one fruit, so no list may be reordered
    // alone. The draggable fruits stand at y = 120, -100 and -320, their layers in the blender at
    // -120, -50 and 20.
    for (int k = 0; k < 3; ++k) {
        const Fruit& fruit = kFruits[k];
        // Each fruit drops into the jar through a box of its own, which fades the fruit out there.
        engine::GameObject* jar = Marker(std::string("JarFor") + fruit.name, inside->transform(), {0, 90})->gameObject();
        Box(jar);
        DragItem* item = Ingredient(fruit.name, s->transform(), {-760, 120.0f - 220.0f * static_cast<float>(k)}, {220, 150}, fruit.colour,
                                    fruit.name, jar->transform(), false);
        // Box has to run first, because the Item2BoxAnim is fetched from the jar and used without
        // a null check. The drag item is needed too, so the link is made only now.
        jar->GetComponent<Item2BoxAnim>()->hideItem = item->transform();
        game->shuiGuoDragItems.emplace_back(item);
        game->displayArray.emplace_back(Sign(fruit.name, pictures, {0, 0}, {190, 130}, fruit.colour, fruit.name, 34)->transform());
        game->liaoLiJiContents.emplace_back(
            Faded(Sign(std::string(fruit.name) + "InBlender", inside->transform(), {0, -120.0f + 70.0f * static_cast<float>(k)}, {200, 60},
                       fruit.colour, "", 0),
                  0)
                ->transform());
    }
    return game;
}

// The cereal bowl: six ingredients offered one at a time, each filling its part of the bowl.
Lv3ShuiGuoHunHeGame* Bowl(engine::Transform* root) {
    engine::GameObject* s = Step("HunHe", root, "Fruit cereal: fill the bowl", {245, 250, 235, 255});
    auto* game = s->AddComponent<Lv3ShuiGuoHunHeGame>();
    engine::GameObject* bowl = Sign("Bowl", s->transform(), {350, 0}, {640, 360}, {240, 230, 215, 255}, "", 0);
    Label("BowlName", bowl->transform(), {0, -210}, {400, 60}, "Bowl", 44);
    struct Part {
        const char* name;
        const char* text;
        engine::Color32 colour;
    };
    // The rows follow the order in which items[0] to items[5] are assigned below, so moving a row
    // means moving its assignment. A kCount above six would leave rows with a null name, from
    // which no std::string can be built.
    const Part parts[Lv3ShuiGuoHunHeGame::kCount] = {
        {"MaiPian", "Oat flakes", {225, 190, 120, 255}}, {"NiuNai", "Milk", {250, 250, 250, 255}},
        {"ShuGuo", "Fruit pieces", {240, 110, 110, 255}}, {"HeTao", "Walnuts", {170, 120, 80, 255}},
        {"XingRen", "Almonds", {210, 170, 120, 255}},    {"ZhiMa", "Sesame", {90, 80, 70, 255}},
    };
    DragItem* items[Lv3ShuiGuoHunHeGame::kCount] = {};
    for (int i = 0; i < Lv3ShuiGuoHunHeGame::kCount; ++i) {
        const Part& p = parts[i];
        // Remainder and integer division give two rows of three: i = 4 is column 1, row 1, so x =
        // 0 and y = 70 - 130 = -60.
        const engine::Vector2 in{-200.0f + 200.0f * static_cast<float>(i % 3), 70.0f - 130.0f * static_cast<float>(i / 3)};
        engine::GameObject* spot = Marker(std::string(p.name) + "Spot", bowl->transform(), in)->gameObject();
        Box(spot);
        spot->GetComponent<Item2BoxAnim>()->displayItem =
            Faded(Sign(std::string(p.name) + "InBowl", bowl->transform(), in, {180, 110}, p.colour, p.text, 28), 0)->transform();
        // All six share one starting point and would cover one another if shown together.
        items[i] = Ingredient(p.name, s->transform(), {-760, 0}, {240, 170}, p.colour, p.text, spot->transform(), true);
    }
    game->maiPian = items[0];
    game->niuNai = items[1];
    game->shuGuo = items[2];
    game->heTao = items[3];
    game->xingRen = items[4];
    game->zhiMa = items[5];
    return game;
}

}  // namespace

void RegisterCerealSounds() {
    RegisterSoundGroups({"搅拌机Loop", "拿物品", "小成功", "daojuchuxian", "变身音效"});
    engine::Engine& e = engine::Engine::Get();
    // The lambda captures nothing, so it depends on no local of this call, however long the engine
    // keeps it.
    e.RegisterResource(kStar, [] { return BuildRewardStar("CerealStar"); });
}

engine::GameObject* BuildCerealRecipe(const char* name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    auto* recipe = root->AddComponent<Lv3ShuiGuoMaiPianGame>();
    recipe->game1 = Order(root->transform());
    recipe->game2 = Bowl(root->transform());
    SharedProgressBar(root->transform(), {0, 380}, DisplayAnimType::Fade, true);
    Hints(root->transform());
    RewardStarEffect(root->transform(), kStar);
    return root;
}

}  // namespace content
