/*
 * Assembles the node trees that the sample scenes share. Small helpers place, size and stretch a
 * single UI node, and the larger builders for the heroine, the reward stars and the progress bar
 * are put together from them. The builders return a pointer into the new tree so that the caller
 * can wire it further. The star template and the star effect meet only through a resource path, so
 * the template must be registered before the effect is built.
 */
#include "content/SceneParts.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "content/ProgressBarLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "progress/look/NvDisplay.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

// The cast is unchecked, so g must be a UI node, as made by CreateUI.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

// The 8 x 8 sprite is only a patch of colour; the size delta decides how large it shows. Callers
// that stretch the picture with FillParent afterwards pass a size of {0, 0}, since that call
// overwrites it.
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

// With the anchors on the parent's corners, the size delta is the difference from the parent's
// size, so zero means an exact fit that follows the parent. The anchored position is left alone: a
// node placed off centre before the call stays shifted.
engine::RectTransform* FillParent(engine::GameObject* g) {
    engine::RectTransform* rect = Rect(g);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

engine::Transform* CameraCanvas(const std::string& name) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 2 x 5.4 = 10.8 units over 1080 pixels.
    camera->SetOrthographicSize(5.4f);  // 0.01 world units per pixel on a 1080-pixel-high screen

    engine::GameObject* root = engine::GameObject::CreateUI(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    return root->transform();
}

engine::GameObject* BuildRewardStar(const std::string& name) {
    engine::GameObject* g = engine::GameObject::CreateUI(name);
    Rect(g)->SetSizeDelta({60, 60});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 220, 60, 255}, name));
    // A star in flight must not catch presses meant for the controls under it.
    image->SetRaycastTarget(false);
    g->AddComponent<engine::CanvasGroup>();
    // The effect starts the spin when the flight begins; a spin started at once would kill the
    // spring-out (starting a spin kills the node's tweens).
    g->AddComponent<UIRotate>()->AutoStart = false;
    return g;
}

engine::GameObject* RewardStarEffect(engine::Transform* canvas, const std::string& starTemplate) {
    engine::GameObject* stars = engine::GameObject::CreateUI("MarkDisplayEffect", canvas);
    FillParent(stars);
    auto* effect = stars->AddComponent<MarkDisplayEffect>();
    // The markers are children of a node stretched over the canvas, so {0, 0} is the middle of the
    // screen at any size.
    effect->screenCenterPos = Marker("ScreenCenter", stars->transform(), {0, 0});
    effect->pos1 = Marker("Pos1", stars->transform(), {0, 0});
    effect->pos2 = Marker("Pos2", stars->transform(), {0, 0});
    effect->prefab = engine::Resources::Load(starTemplate);
    return stars;
}

void RegisterSoundGroups(std::initializer_list<const char*> names) {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    // The first registration of a name wins: a group already registered with a 1 s clip keeps it,
    // and only a new name gets the 0.5 s one. This lets several scenes list the same sound.
    for (const char* name : names)
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
}

engine::GameObject* HeroineLooks(engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* heroine = engine::GameObject::CreateUI("Heroine", parent);
    Rect(heroine)->SetAnchoredPosition(at);
    Rect(heroine)->SetSizeDelta({200, 340});
    // Every look stands on the same floor. Heights run 200, 230, 260, 290, 320, and the offset (h
    // - 340) / 2 runs from -70 to -10, so each bottom edge lies at -170, the lower edge of the
    // 340-high node. The red part falls from 230 to 130, well within a byte.
    for (int look = 0; look < 5; ++look) {
        const float h = 200.0f + 30.0f * look;
        const auto shade = static_cast<uint8_t>(230 - 25 * look);
        Picture("Look" + std::to_string(look + 1), heroine->transform(), {0, (h - 340) / 2}, {90.0f + 10 * look, h},
                {shade, 120, 170, 255});
    }
    heroine->AddComponent<NvDisplay>();
    return heroine;
}

// Track, view, slider and optional log all sit on one node, so hiding that node hides the whole
// bar. The returned ProgressBar is the part callers drive; it reaches the picture through its
// slider.
ProgressBar* SharedProgressBar(engine::Transform* parent, engine::Vector2 at, DisplayAnimType show, bool logged,
                               float soundDelay) {
    engine::GameObject* g = Picture("ProgressBar", parent, at, {800, 40}, {70, 80, 110, 255});
    // Neither the track nor its fill takes the pointer, so the bar does not block what lies
    // beneath it.
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* bar = g->AddComponent<ProgressBar>();
    bar->IsInstance = true;
    auto* view = g->AddComponent<ViewItemDisplay>();
    view->displayAnimType = show;
    view->SoundDelayTime = soundDelay;
    if (logged) g->AddComponent<ProgressBarLog>();
    auto* slider = g->AddComponent<engine::Slider>();
    slider->SetInteractable(false);  // shows the progress; not a control
    engine::GameObject* fill = Picture("ProgressFill", g->transform(), {0, 0}, {0, 0}, {110, 210, 110, 255});
    FillParent(fill);
    fill->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The fill is handed over before the value is set, so the starting value of 0 has a rectangle
    // to act on.
    slider->fillRect = Rect(fill);
    slider->SetValue(0);
    bar->slider = slider;
    return bar;
}

}  // namespace content
