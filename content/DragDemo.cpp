#include "content/DragDemo.h"

#include <string>

#include "content/DragDemoTargetAnim.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"

namespace content {

namespace {
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    g->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    return g->transform();
}

// One reward star: a small picture that spins on its way and fades through its group.
engine::GameObject* BuildStar() {
    engine::GameObject* g = engine::GameObject::CreateUI("DragDemoStar");
    Rect(g)->SetSizeDelta({60, 60});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 220, 60, 255}, "DragDemoStar"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<UIRotate>();
    return g;
}

void BuildDragDemoScene() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.4f);  // 0.01 world units per pixel on a 1080-pixel-high screen

    engine::GameObject* root = engine::GameObject::CreateUI("DragDemoCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    engine::Transform* top = root->transform();

    engine::GameObject* background = Picture("Background", top, {0, 0}, {0, 0}, {200, 230, 250, 255});
    Rect(background)->SetAnchors({0, 0}, {1, 1});
    background->GetComponent<engine::Image>()->SetRaycastTarget(false);

    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", top);
    Rect(panel)->SetAnchors({0, 0}, {1, 1});
    Rect(panel)->SetSizeDelta({0, 0});

    engine::GameObject* target1 = Picture("Target1", panel->transform(), {0, 250}, {220, 220}, {120, 200, 120, 255});
    target1->AddComponent<DragDemoTargetAnim>();
    engine::GameObject* target2 = Picture("Target2", panel->transform(), {600, -200}, {220, 220}, {120, 160, 230, 255});
    target2->AddComponent<DragDemoTargetAnim>();

    engine::GameObject* itemObject = Picture("DragItem", panel->transform(), {-600, -200}, {160, 160}, {240, 140, 90, 255});
    engine::GameObject* mark = Picture("Mark", itemObject->transform(), {0, 110}, {80, 80}, {255, 220, 60, 255});
    mark->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* trigger = itemObject->AddComponent<ItemActionTrigger>();
    trigger->IsTriggerInOrder = true;
    trigger->targetTrans = {target1->transform(), target2->transform()};
    auto* item = itemObject->AddComponent<DragItem>();
    item->AutoPlay = true;
    item->MarkWhenFinish = true;
    item->finEvent.AddPersistentListener(engine::Action<>([] { engine::Log::Info("DragDemo: finEvent"); }));

    // The hints: an arrow over the next target while the item is held, ended by its animation.
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", top);
    auto* guide = hints->AddComponent<Guide>();
    engine::GameObject* hand = Picture("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230});
    guide->hand = hand->transform();
    guide->finger = Marker("Finger", hand->transform(), {0, 0});
    guide->circle = Picture("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120})->transform();
    guide->arrow = Picture("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255})->transform();
    guide->arrowLeft = Picture("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255})->transform();
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});
    for (engine::Transform* node : {guide->hand.Get(), guide->circle.Get(), guide->arrow.Get(), guide->arrowLeft.Get()})
        node->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);

    engine::GameObject* stars = engine::GameObject::CreateUI("MarkDisplayEffect", top);
    Rect(stars)->SetAnchors({0, 0}, {1, 1});
    Rect(stars)->SetSizeDelta({0, 0});
    auto* effect = stars->AddComponent<MarkDisplayEffect>();
    effect->screenCenterPos = Marker("ScreenCenter", stars->transform(), {0, 0});
    effect->pos1 = Marker("Pos1", stars->transform(), {0, 0});
    effect->pos2 = Marker("Pos2", stars->transform(), {0, 0});
    effect->prefab = engine::Resources::Load("DragDemo/Star");
}

void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    for (const char* name : {"拿物品", "错误音", "daojuchuxian", "变身音效", "小成功"})
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
}
}  // namespace

void RegisterDragDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("DragDemo", BuildDragDemoScene);
    e.RegisterResource("DragDemo/Star", BuildStar);
    RegisterSoundGroups();
}

}  // namespace content
