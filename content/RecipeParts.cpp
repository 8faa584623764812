/*
 * Builds the pieces of a cooking step as trees of UI objects with their interaction components
 * attached, and hands back the object, component or transform a caller needs to wire them
 * together. Step makes a page, and the other builders hang pictures, markers and tools under it.
 * Targets come first: Box and DropTarget return the transform that Ingredient then takes as its
 * target. Things that are dragged get their trigger before their drag component. No state is kept
 * between calls; the links live in the fields of the components set here.
 */
#include "content/RecipeParts.h"

#include <cmath>

#include "content/PlaceSceneParts.h"
#include "content/SceneParts.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"

namespace content::recipe {

using place::Label;
using place::NoPress;
using place::Sign;
using place::View;

engine::GameObject* Step(const std::string& name, engine::Transform* parent, const std::string& title, engine::Color32 backdrop) {
    engine::GameObject* step = engine::GameObject::CreateUI(name, parent);
    FillParent(step);
    // The zero size is only a placeholder, since FillParent then stretches the picture over the
    // page. The backdrop is created before the title and before the caller's own objects, so it
    // comes first among the page's children.
    engine::GameObject* bg = Picture(name + "Backdrop", step->transform(), {0, 0}, {0, 0}, backdrop);
    FillParent(bg);
    NoPress(bg);
    Label(name + "Title", step->transform(), {0, 460}, {1600, 90}, title, 60);
    return step;
}

engine::GameObject* Pressable(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    // Empty text creates no label child at all.
    if (!text.empty()) Label(name + "Text", g->transform(), {0, 0}, size, text, fontSize);
    return g;
}

engine::GameObject* Grab(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Color32 colour,
                         int fontSize) {
    return Pressable(name, parent, {0, 0}, size, colour, name, fontSize);
}

DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Vector2 size,
                     engine::Color32 colour, const std::string& text, engine::Transform* target, bool withView) {
    // The position belongs to the "<name>Home" marker and the picture sits at the marker's centre,
    // so its resting place is local (0, 0). To move the ingredient's home, move the marker.
    engine::GameObject* g = Pressable(name, Marker(name + "Home", parent, home), {0, 0}, size, colour, text, 32);
    g->AddComponent<engine::CanvasGroup>();
    auto* trigger = g->AddComponent<ItemActionTrigger>();
    // A null target leaves the trigger's list empty rather than storing a null entry.
    if (target) trigger->targetTrans.emplace_back(target);
    trigger->distance = 120;
    if (withView) View(g, DisplayAnimType::Scale);
    return g->AddComponent<DragItem>();
}

DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Vector2 size,
                     engine::Color32 colour, engine::Transform* target, bool withView) {
    // The object's name doubles as the words on screen, so renaming the object here also changes
    // what the player reads.
    return Ingredient(name, parent, home, size, colour, name, target, withView);
}

DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Color32 colour,
                     engine::Transform* target, bool withView) {
    return Ingredient(name, parent, home, {150, 150}, colour, name, target, withView);
}

engine::Transform* DropTarget(engine::GameObject* g) {
    // An existing launcher is reused, so one object can be the target of several ingredients
    // without gaining a second launcher.
    g->GetOrAddComponent<DragItemAnimLauncher>();
    return g->transform();
}

std::vector<engine::Vector2> Ring(engine::Vector2 centre, float rx, float ry, int count) {
    std::vector<engine::Vector2> places;
    for (int i = 0; i < count; ++i) {
        // The full turn is split into count equal angles and i stops before count, so the first
        // place is not repeated at the end. With centre (0, 0), rx 200, ry 100 and count 4 the
        // places are about (200, 0), (0, 100), (-200, 0) and (0, -100). A count of zero or less
        // skips the loop, so nothing is divided by zero and the list comes back empty.
        const float a = 6.28318531f * static_cast<float>(i) / static_cast<float>(count);
        places.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return places;
}

MixGame* Stirring(engine::Transform* step, const std::vector<engine::Vector2>& ring, int stars, engine::GameObject* mixture,
                  engine::Vector2 flyAt) {
    engine::GameObject* stirring = engine::GameObject::CreateUI("Stirring", step);
    auto* mix = stirring->AddComponent<MixGame>();
    engine::GameObject* star = Sign("Star", stirring->transform(), {0, 0}, {90, 90}, {255, 220, 60, 255}, "*", 60);
    star->AddComponent<MixStarItem>()->flyPos = Marker("StarFly", stirring->transform(), flyAt);
    // The star serves only as a template for MixGame, so it is switched off to keep it from
    // showing as a star of its own.
    star->SetActive(false);
    mix->starPrefab = star;
    for (size_t i = 0; i < ring.size(); ++i)
        mix->starPosArray.emplace_back(Marker("StarPos" + std::to_string(i), stirring->transform(), ring[i]));
    // The star count is independent of the number of ring places.
    mix->starCountMax = stars;
    engine::GameObject* spoon = Pressable("Spoon", step, {820, -380}, {120, 200}, {200, 170, 120, 255}, "Spoon", 32);
    // The spoon's own trigger is shared with the game, which holds the same component that sits
    // beside the spoon's DragItem. The spoon is a child of the step, not of "Stirring", so hiding
    // "Stirring" alone leaves it in view.
    mix->starActionTrigger = spoon->AddComponent<ItemActionTrigger>();
    View(spoon, DisplayAnimType::Scale);
    mix->jiaoBanBang = spoon->AddComponent<DragItem>();
    mix->jiaoBanBang->playForever = true;
    mix->mianHuDisplay = mixture;
    return mix;
}

engine::GameObject* Faded(engine::GameObject* g, float alpha) {
    // An Ingredient or Knife already carries a group, and this reuses it instead of adding
    // another.
    g->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
    return g;
}

engine::Transform* Box(engine::GameObject* box) {
    // Unlike DropTarget, this adds a component without looking for an existing one, so call it
    // once per object.
    box->AddComponent<Item2BoxAnim>()->soundName = "拿物品";
    return box->transform();
}

DragItemWithArrowBtn* Knife(const std::string& name, engine::Transform* parent, engine::Vector2 home) {
    engine::GameObject* knife = Grab(name, Marker(name + "Home", parent, home), {110, 260}, {190, 195, 205, 255}, 28);
    knife->AddComponent<engine::CanvasGroup>();
    // No target is put in the trigger here, and no arrow chain is given to the tool below.
    knife->AddComponent<ItemActionTrigger>();
    View(knife, DisplayAnimType::Scale);
    auto* tool = knife->AddComponent<DragItemWithArrowBtn>();
    tool->playForever = true;
    return tool;
}

engine::GameObject* DishPage(engine::Transform* root) {
    engine::GameObject* dish = engine::GameObject::CreateUI("FinalDish", root);
    FillParent(dish);
    engine::GameObject* bg = Picture("FinalDishBackdrop", dish->transform(), {0, 0}, {0, 0}, {255, 240, 210, 255});
    FillParent(bg);
    NoPress(bg);
    return dish;
}

ArrowOrbitBtn* ArrowRow(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta({800, 200});
    engine::GameObject* arrows = engine::GameObject::CreateUI("Arrows", g->transform());
    // Arrow centres fall at x = -300, -150, 0, 150 and 300. At 110 units wide they leave gaps of
    // 40 and reach 355 either side, inside the row's 800. They are created left to right, the
    // order in which the chain is traced, and "Arrows" holds nothing else because it is handed
    // over whole as btnParent.
    for (int i = 0; i < 5; ++i)
        Pressable("Arrow" + std::to_string(i), arrows->transform(), {-300.0f + 150.0f * static_cast<float>(i), 0}, {110, 110},
                  {255, 140, 50, 255}, ">", 70);
    auto* chain = g->AddComponent<ArrowOrbitBtn>();
    chain->btnParent = arrows->transform();
    chain->destoryWhenFinish = false;
    return chain;
}

void Hints(engine::Transform* parent) {
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", parent);
    auto* guide = hints->AddComponent<Guide>();
    // The hint pictures lie over the things they point at, so NoPress keeps them from taking the
    // finger meant for the target below.
    engine::GameObject* hand = NoPress(Picture("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230}))->gameObject();
    guide->hand = hand->transform();
    // The finger marker is a child of the hand and moves with it, while ClickPosition below hangs
    // from the guide itself and does not.
    guide->finger = Marker("Finger", hand->transform(), {0, 0});
    guide->circle = NoPress(Picture("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120}))->transform();
    guide->arrow = NoPress(Picture("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255}))->transform();
    guide->arrowLeft = NoPress(Picture("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255}))->transform();
    // The left arrow starts switched off, unlike the other hint pictures, which this function
    // leaves active.
    guide->arrowLeft->gameObject()->SetActive(false);
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});
}

}  // namespace content::recipe
