/*
 * Builds a wiping scene entirely in code: a painted picture lies under a layer of dirt, and a
 * sponge that follows the pointer is checked against that dirt. Registration hands the engine a
 * scene builder, a star factory and placeholder sound groups; the builder later looks the star up
 * by its resource name, so registration has to come first. Once the scene runs, control passes
 * between components through the links set here: the follow step targets the dirt, the dirt's
 * finish message calls the step sequence, and the sequence holds the mark. Both textures are
 * computed pixel by pixel, so no image files are read.
 */
#include "content/WipeDemo.h"

#include "content/ProgressBarLog.h"
#include "content/SceneParts.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/reveal/ImageChange.h"
#include "interaction/reveal/ImageChangeCompletion.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// Shared by both textures, the reveal, the trigger box and the rects on the canvas, so one texture
// pixel covers one canvas unit. The shapes in the picture use literal coordinates for 1200 x 700
// and do not scale if these change.
constexpr int kDirtWidth = 1200;
constexpr int kDirtHeight = 700;

// The cast is unchecked, so pass only objects made with CreateUI, whose transform is a
// RectTransform.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g;
}

// Raycasts are off unless asked for, so decoration does not swallow presses meant for something
// beneath it.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                            std::shared_ptr<engine::Sprite> sprite, bool takesHits = false) {
    engine::GameObject* g = Box(name, parent, at, size);
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(takesHits);
    return g;
}

// A tiny one-colour sprite is enough because the rect that shows it sets the visible size.
std::shared_ptr<engine::Sprite> Solid(engine::Color32 c, const char* name) { return engine::Sprite::Solid(8, 8, c, name); }

// The picture under the dirt: a sky over a meadow with a sun, a house, a tree and a few flowers.
std::shared_ptr<engine::Texture2D> ShapesPicture() {
    auto tex = std::make_shared<engine::Texture2D>(kDirtWidth, kDirtHeight);
    tex->name = "WipeDemoPicture";
    engine::PixelRows<engine::Color32> rows = tex->Rows(tex->bounds());
    // Compares squared distances, which keeps the test in integers and needs no square root.
    auto inCircle = [](int x, int y, int cx, int cy, int r) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
    // Row 0 is the bottom of the picture. Each later test overwrites the colour of earlier ones,
    // so order is depth: the door must follow the house, and the crown must follow the trunk,
    // which it covers from y = 265 to 299.
    for (int y = 0; y < kDirtHeight; ++y) {
        engine::Color32* row = rows.Row(y);
        for (int x = 0; x < kDirtWidth; ++x) {
            // The sky's red rises with height from 173 at y = 230 to 219 at y = 699, so the cast
            // to a byte never wraps.
            engine::Color32 c = y < 230 ? engine::Color32{110, 200, 90, 255}                                   // meadow
                                        : engine::Color32{static_cast<uint8_t>(150 + y / 10), 210, 250, 255};  // sky
            if (inCircle(x, y, 1010, 560, 85)) c = {255, 210, 40, 255};                                     // sun
            if (x >= 200 && x < 520 && y >= 150 && y < 380) c = {230, 90, 80, 255};                         // house
            if (x >= 320 && x < 400 && y >= 150 && y < 270) c = {120, 70, 40, 255};                         // its door
            // The half-width shrinks with height: at y = 380 it is 150 * 180 / 150 = 180, giving x
            // from 180 to 540, an overhang of about 20 on each side of the house. Multiplying
            // before dividing keeps the integer slope smooth.
            if (y >= 380 && y < 530 && std::abs(x - 360) <= (530 - y) * 180 / 150) c = {150, 60, 160, 255};  // roof
            if (x >= 770 && x < 810 && y >= 150 && y < 300) c = {130, 85, 45, 255};                         // trunk
            if (inCircle(x, y, 790, 360, 95)) c = {40, 150, 60, 255};                                       // crown
            // Flower centres are staggered by the remainders: f = 1 lands at (360, 100) and f = 2
            // at (550, 130). The highest reaches y = 156, so all stay within the meadow.
            for (int f = 0; f < 5; ++f)
                if (inCircle(x, y, 90 + f * 230 + (f % 2) * 40, 70 + (f % 3) * 30, 26)) c = {255, 120, 190, 255};
            row[x] = c;
        }
    }
    return tex;
}

// The dirt: grey with darker smudges, fully opaque.
std::shared_ptr<engine::Texture2D> DirtPicture() {
    auto tex = std::make_shared<engine::Texture2D>(kDirtWidth, kDirtHeight);
    tex->name = "WipeDemoDirt";
    engine::PixelRows<engine::Color32> rows = tex->Rows(tex->bounds());
    for (int y = 0; y < kDirtHeight; ++y) {
        engine::Color32* row = rows.Row(y);
        for (int x = 0; x < kDirtWidth; ++x) {
            const float smudge = std::sin(x * 0.021f) * std::cos(y * 0.027f) + 0.5f * std::sin((x + y) * 0.043f);
            // The smudge lies within -1.5 to 1.5, so v stays between 95 and 161 and neither the
            // cast nor the subtractions below can wrap.
            const auto v = static_cast<uint8_t>(128 + 22 * smudge);
            row[x] = {v, static_cast<uint8_t>(v - 4), static_cast<uint8_t>(v - 10), 255};
        }
    }
    return tex;
}

// Factory behind the "WipeDemo/Star" resource. The star is made without a parent, and its raycasts
// are off so that it cannot block presses.
engine::GameObject* BuildStar() {
    engine::GameObject* g = engine::GameObject::CreateUI("WipeDemoStar");
    Rect(g)->SetSizeDelta({60, 60});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(Solid({255, 220, 60, 255}, "WipeDemoStar"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<UIRotate>();
    return g;
}

// The shared progress bar at the top: a dark track and a green fill, hidden until the first check.
void BuildBar(engine::Transform* top) {
    // The track's lower edge is at 470 - 28 = 442, well above the frame's top edge at 365.
    engine::GameObject* g = Picture("ProgressBar", top, {0, 470}, {820, 56}, Solid({60, 60, 70, 230}, "BarTrack"));
    auto* bar = g->AddComponent<ProgressBar>();
    bar->IsInstance = true;
    g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    engine::GameObject* sliderObject = Box("Slider", g->transform(), {0, 0}, {800, 36});
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    engine::GameObject* fill = Picture("Fill", sliderObject->transform(), {0, 0}, {0, 0}, Solid({90, 210, 110, 255}, "BarFill"));
    // Both anchors sit on the left edge and the size is zero, so the fill starts with full height
    // and no width.
    Rect(fill)->SetAnchors({0, 0}, {0, 1});
    slider->fillRect = Rect(fill);
    slider->SetValue(0);
    bar->slider = slider;
    g->AddComponent<content::ProgressBarLog>();  // the fill in the log
}

// Creation order sets the layering: background, frame, picture, dirt, then sponge. Moving a block
// changes what covers what.
void BuildWipeDemoScene() {
    engine::Transform* top = CameraCanvas("WipeDemoCanvas");

    engine::GameObject* background = Picture("Background", top, {0, 0}, {0, 0}, Solid({245, 235, 215, 255}, "Background"));
    // Anchors at opposite corners with a zero size make the rect fill its parent.
    Rect(background)->SetAnchors({0, 0}, {1, 1});
    Picture("Frame", top, {0, -5}, {kDirtWidth + 40, kDirtHeight + 40}, Solid({150, 110, 70, 255}, "Frame"));
    Picture("Shapes", top, {0, -5},
            {kDirtWidth, kDirtHeight},
            engine::Sprite::Create(ShapesPicture(), engine::Rect(0, 0, kDirtWidth, kDirtHeight)));

    // The dirt: an erase-mode reveal hit through a trigger box of its own size.
    engine::GameObject* dirt = Box("Dirt", top, {0, -5}, {kDirtWidth, kDirtHeight});
    // The image takes no raycasts because the dirt is hit through its collider, not through the
    // UI.
    dirt->AddComponent<engine::Image>()->SetRaycastTarget(false);
    dirt->AddComponent<engine::BoxCollider2D>()->SetSize({kDirtWidth, kDirtHeight});
    dirt->AddComponent<TriggerActivation>();
    auto* reveal = dirt->AddComponent<ImageChange>();
    // Width and height must match the texture assigned below, which DirtPicture creates at the
    // same constants.
    reveal->width = kDirtWidth;
    reveal->height = kDirtHeight;
    reveal->originTexture = DirtPicture();
    reveal->Hide2Display = false;
    reveal->drawRange = 60;
    dirt->AddComponent<ImageChangeCompletion>();

    // The sponge and the step sequence whose one step makes it follow the finger.
    engine::GameObject* sponge = Picture("Sponge", top, {760, -420}, {170, 120}, Solid({250, 225, 80, 255}, "Sponge"), true);
    sponge->AddComponent<engine::Canvas>();
    sponge->AddComponent<engine::GraphicRaycaster>();  // the lifted sponge still takes presses
    Picture("Holes", sponge->transform(), {-30, 10}, {40, 30}, Solid({215, 180, 50, 255}, "SpongeHoles"));
    engine::GameObject* steps = Box("SpongeSteps", top, {0, 0}, {0, 0});
    auto* sequence = steps->AddComponent<UIInteractiveManager>();
    sequence->ShakeWhenDisable2 = false;
    sequence->MarkWhenFinish = true;
    // The step is a child of the sequence object and moves the sponge through a reference, so the
    // sponge itself can stay directly under the canvas.
    auto* follow = engine::GameObject::CreateUI("FollowSponge", steps->transform())->AddComponent<FollowMouse>();
    follow->InteractiveItem = sponge;
    follow->followStartType = FollowStartType::ClickStart;
    follow->NotCancel = true;
    follow->isTriggerCheck = true;
    follow->targetTriggers = {dirt->transform()};
    // Must equal a group name registered in RegisterSoundGroups.
    follow->triggerSound = "擦";
    follow->isShowGuide = false;
    // Joins wiping to the sequence. Method and component are given as strings, so renaming either
    // one still compiles but breaks the link.
    reveal->finishMessage = MyMessage(steps, "PlayNext", "UIInteractiveManager", nullptr);

    // The reward: stars fly into the corner and the mark appears there.
    engine::GameObject* corner = Box("MarkHolder", top, {840, 440}, {100, 100});
    engine::GameObject* mark = Picture("Mark", corner->transform(), {0, 0}, {90, 90}, Solid({255, 200, 40, 255}, "Mark"));
    // The mark starts fully transparent; the sequence receives its transform to work with.
    mark->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    sequence->mark = mark->transform();

    BuildBar(top);

    engine::GameObject* stars = Box("MarkDisplayEffect", top, {0, 0}, {0, 0});
    Rect(stars)->SetAnchors({0, 0}, {1, 1});
    auto* effect = stars->AddComponent<MarkDisplayEffect>();
    // The three points are empty, zero-size objects that serve only as positions; the two side
    // points mirror each other at x = -200 and 200.
    effect->screenCenterPos = Box("ScreenCenter", stars->transform(), {0, 0}, {0, 0})->transform();
    effect->pos1 = Box("Pos1", stars->transform(), {-200, 150}, {0, 0})->transform();
    effect->pos2 = Box("Pos2", stars->transform(), {200, 150}, {0, 0})->transform();
    // Needs the same string as in RegisterWipeDemo, registered before this scene is built.
    effect->prefab = engine::Resources::Load("WipeDemo/Star");
}

void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    // Existing groups are left alone, so a repeated call adds nothing and sounds registered
    // earlier under these names are kept.
    for (const char* name : {"doudou", "擦", "小成功"})
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
}
}  // namespace

// Call before loading "WipeDemo"; the builder is passed as a function.
void RegisterWipeDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("WipeDemo", BuildWipeDemoScene);
    e.RegisterResource("WipeDemo/Star", BuildStar);
    RegisterSoundGroups();
}

}  // namespace content
