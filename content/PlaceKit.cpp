/*
 * Supplies the shared building blocks of the place scenes: a canvas, still pictures, labels,
 * buttons, views, the buttons to the next place and the level-complete banner. The label, button
 * and view helpers pass straight on to the functions in content::place. The two larger ones build
 * a root that fills its parent, put their pieces under it and hand these to a controller component
 * on that root. Each function returns what it made, so that the scene can connect it further.
 */
#include "content/PlaceKit.h"

#include <array>
#include <vector>

#include "content/PlaceSceneParts.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace content::kit {

engine::Transform* OverlayCanvas(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>();
    // Sets the units of the layout: sizes and positions in the scenes are written for a 1920 x
    // 1080 screen.
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    return root->transform();
}

engine::GameObject* Still(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    // A still picture lets presses through to what lies behind it. The component is used without a
    // check, so Picture has to have added an Image.
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize) {
    return place::Label(name, parent, at, size, text, fontSize);
}

engine::Button* ButtonPicture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize) {
    return place::ButtonPicture(name, parent, at, size, colour, text, fontSize);
}

ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type, float soundDelay) {
    return place::View(g, type, soundDelay);
}

// Puts all six buttons at the same spot, so the controller's views decide which one is seen. The
// caller chooses the place; the size is fixed at 560 x 130.
YeMianTiaoZhuanBtnCtrl* NextPlaceButtons(engine::Transform* parent, engine::Vector2 at) {
    struct Look {
        const char* key;
        const char* name;
        engine::Color32 colour;
    };
    // The order is tied to the view indices assigned at the end: entry 2, "CanTing", must become
    // canTingView. The key forms the object's name, such as "NextCanTing", and the second text is
    // what the player reads.
    static const std::array<Look, 6> looks = {{{"TiJian", "Body check", {120, 190, 240, 255}},
                                               {"JianShen", "Gym", {240, 150, 90, 255}},
                                               {"CanTing", "Restaurant", {250, 210, 90, 255}},
                                               {"HuaZhuang", "Make-up studio", {240, 140, 200, 255}},
                                               {"ZhaoXiang", "Photo studio", {160, 130, 230, 255}},
                                               {"JiangBei", "Trophy hall", {230, 190, 60, 255}}}};
    engine::GameObject* root = engine::GameObject::CreateUI("NextPlaceButtons", parent);
    FillParent(root);
    std::array<ViewItemDisplay*, 6> views{};
    for (size_t i = 0; i < looks.size(); ++i) {
        engine::Button* b = ButtonPicture(std::string("Next") + looks[i].key, root->transform(), at, {560, 130},
                                          looks[i].colour, std::string("Next: ") + looks[i].name, 48);
        views[i] = View(b->gameObject(), DisplayAnimType::Scale, 0.1f);
    }
    auto* ctrl = root->AddComponent<YeMianTiaoZhuanBtnCtrl>();
    // Matched by position only; an entry moved in the table without its line here would show the
    // button of another place.
    ctrl->tiJianView = views[0];
    ctrl->jianShenView = views[1];
    ctrl->canTingView = views[2];
    ctrl->huaZhuangView = views[3];
    ctrl->zhaoXiangGuanView = views[4];
    ctrl->jiangBeiGuanView = views[5];
    return ctrl;
}

// Builds the title card, two stars and, if asked, a "Map" button, in separate groups under one
// root.
VictoryView* VictoryBanner(engine::Transform* parent, bool withNext) {
    engine::GameObject* root = engine::GameObject::CreateUI("VictoryView", parent);
    FillParent(root);
    engine::GameObject* panel = engine::GameObject::CreateUI("group_Panel", root->transform());
    FillParent(panel);
    engine::GameObject* card = Still("VictoryPanel", panel->transform(), {0, 440}, {900, 150}, {255, 245, 210, 255});
    Label("VictoryTitle", card->transform(), {0, 0}, {860, 130}, "Level complete!", 72);
    engine::GameObject* stars = engine::GameObject::CreateUI("group_Stars", root->transform());
    FillParent(stars);
    std::vector<engine::Ref<engine::GameObject>> particles;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* burst = Still("VictoryStar" + std::to_string(i + 1), stars->transform(),
                                          {-560.0f + 1120.0f * static_cast<float>(i), 440}, {110, 110}, {255, 200, 40, 255});
        burst->AddComponent<engine::ParticleSystem>();
        particles.emplace_back(burst);
    }
    // Stays null without withNext and is passed on like that, so nextBtn may be used only after a
    // check.
    engine::Button* next = nullptr;
    if (withNext) {
        engine::GameObject* group = engine::GameObject::CreateUI("group_Next_spring", root->transform());
        FillParent(group);
        next = ButtonPicture("VictoryNext", group->transform(), {0, 300}, {300, 110}, {100, 200, 120, 255}, "Map", 52);
    }
    root->AddComponent<ViewDisplay>();
    auto* victory = root->AddComponent<VictoryView>();
    // Refers to the star objects themselves, each of which carries its own ParticleSystem.
    victory->particles = particles;
    victory->nextBtn = next;
    return victory;
}

}  // namespace content::kit
