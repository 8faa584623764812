/*
 * Builds a small cooking step from coloured rectangles and discs and drives it by events.
 * RegisterKnobDemo hands the engine a scene builder, a star template and the sound groups.
 * BuildKnobDemoScene then creates the oven, pot, progress bar and star effect, and gives
 * KnobDemoFlow its references to the knob, the stirring control and the pot. From there control
 * passes along finish events: the flow plays the knob, the knob's event shows the pot and plays
 * the stirring, and the stirring's event sends the stars. The star template must be registered
 * before the scene is built, because the builder loads it by name.
 */
#include "content/KnobDemo.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/SceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "interaction/knobs/RotatingTouchValueEvent.h"
#include "ui/anims/UIFadeAnim.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
constexpr float kPotFade = 0.5f;
// Distance from the knob's centre to a mark's centre. A mark is 56 long and lies along the radius,
// so it runs from 142 to 198, clear of the knob disc, whose radius is 120.
constexpr float kMarkRadius = 170;

// The cast is unchecked, so the object must own a RectTransform; those passed in here all come
// from CreateUI.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    g->AddComponent<engine::Image>()->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

// A picture that takes no pointer hits.
engine::GameObject* Decoration(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

// A round picture: a disc of the colour on a transparent square.
engine::GameObject* Disc(const std::string& name, engine::Transform* parent, engine::Vector2 at, float size,
                         engine::Color32 colour) {
    constexpr int n = 64;
    auto texture = std::make_shared<engine::Texture2D>(n, n, engine::Color32{0, 0, 0, 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
            // Tests the pixel's centre against a circle of radius 32, squared 1024. Pixel (0, 0)
            // gives 992.25 + 992.25 = 1984.5 and stays transparent; pixel (0, 31) gives 992.25 +
            // 0.25 = 992.5 and is coloured.
            if (dx * dx + dy * dy <= n * n / 4.0f) texture->SetPixel32(x, y, colour);
        }
    texture->Apply();
    engine::GameObject* g = Decoration(name, parent, at, {size, size}, colour);
    // Takes the place of the solid square that Picture set; the transparent corners then show what
    // lies behind the disc.
    g->GetComponent<engine::Image>()->SetSprite(engine::Sprite::Create(texture, {0, 0, n, n}));
    return g;
}

engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    return g->transform();
}

// A mark on the oven at `degrees` counter-clockwise from straight up around the knob, turned so.
engine::Transform* KnobMark(const std::string& name, engine::Transform* oven, engine::Vector2 knob, float degrees) {
    const float r = degrees * engine::Mathf::Deg2Rad;
    // Counter-clockwise from up means x = -sin and y = cos. With the knob at the origin, 120
    // degrees gives about (-147, -85) and 60 degrees (-147, 85), so the two marks sit one above
    // the other on the left.
    engine::GameObject* g = Decoration(name, oven, {knob.x - std::sin(r) * kMarkRadius, knob.y + std::cos(r) * kMarkRadius},
                                       {18, 56}, {255, 220, 60, 255});
    // The same angle turns the mark's long side towards the knob's centre.
    g->transform()->SetLocalEulerAngles({0, 0, degrees});
    return g->transform();
}

// Builds the template for the reward stars. It has no parent of its own, and it takes no raycasts,
// so a star in flight does not block touches on what lies under it.
engine::GameObject* BuildStar() {
    engine::GameObject* g = engine::GameObject::CreateUI("KnobDemoStar");
    Rect(g)->SetSizeDelta({70, 70});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 220, 60, 255}, "KnobDemoStar"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<UIRotate>();
    return g;
}

// Creation order is drawing order: a later sibling covers an earlier one, so the background comes
// first and the stars come last.
void BuildKnobDemoScene() {
    engine::Transform* top = CameraCanvas("KnobDemoCanvas");

    engine::GameObject* background = Decoration("Background", top, {0, 0}, {0, 0}, {250, 238, 215, 255});
    Rect(background)->SetAnchors({0, 0}, {1, 1});

    // The oven with its knob, the two marks of the window and the lamp that blinks inside it.
    const engine::Vector2 knobAt{-480, -40};
    // The canvas centre is pixel (960, 540) on a 1920 x 1080 screen, so this offset puts the knob
    // at (480, 500).
    engine::Transform* oven = Decoration("Oven", top, knobAt, {560, 620}, {90, 90, 105, 255})->transform();
    engine::Transform* dial = Disc("Knob", oven, {0, 0}, 240, {205, 205, 215, 255})->transform();
    // A child of the dial, so it turns with it and shows the player the angle. It spans 40 to 110
    // from the centre, inside the disc.
    Decoration("Notch", dial, {0, 75}, {30, 70}, {220, 60, 60, 255});
    engine::Transform* startMark = KnobMark("StartMark", oven, {0, 0}, 120);
    engine::Transform* endMark = KnobMark("EndMark", oven, {0, 0}, 60);
    engine::Transform* indicators = Marker("Indicators", oven, {0, 0});
    engine::GameObject* lamp = Disc("Lamp", indicators, {0, 230}, 90, {255, 170, 40, 255});
    auto* blink = lamp->AddComponent<UIFadeAnim>();
    blink->AutoStart = false;
    blink->duration = 0.3f;
    auto* knob = oven->gameObject()->AddComponent<OvenKnobCtrl>();
    knob->rotateSlot = dial;
    knob->biaoShiPack = indicators;
    knob->biaoShi = lamp->transform();
    knob->startPos = startMark;
    knob->endPos = endMark;

    // The pot, shown once the knob is set: raw soup that fades into cooked soup under the spoon.
    engine::GameObject* pot = Decoration("Pot", top, {420, -60}, {560, 420}, {120, 80, 60, 255});
    // Hidden by alpha instead of being deactivated, so the parts below it stay active and KnobSet
    // can simply fade the group to 1.
    pot->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    engine::GameObject* raw = Decoration("RawSoup", pot->transform(), {0, 20}, {460, 300}, {150, 160, 95, 255});
    engine::GameObject* cooked = Decoration("CookedSoup", pot->transform(), {0, 20}, {460, 300}, {240, 150, 60, 255});
    engine::GameObject* spoon = Decoration("Spoon", pot->transform(), {60, 60}, {50, 320}, {205, 165, 105, 255});
    engine::GameObject* area = engine::GameObject::CreateUI("StirArea", pot->transform());
    Rect(area)->SetAnchoredPosition({0, 0});
    Rect(area)->SetSizeDelta({460, 300});
    area->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
    // The clear image is unseen yet gives raycasts a surface. Blocking starts off, so the
    // invisible pot takes no touches while the knob is being turned.
    area->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    auto* stirring = area->AddComponent<RotatingTouchControl>();
    stirring->rotateItem = spoon->transform();
    auto* look = area->AddComponent<RotatingTouchValueEvent>();
    // Both soups have the same place and size, so fading one against the other looks like a single
    // soup changing colour.
    look->ToHideItem = raw->transform();
    look->ToShowItem = cooked->transform();

    // The scene's progress bar, above the pot.
    engine::GameObject* bar = Decoration("ProgressBar", top, {420, 330}, {620, 56}, {70, 70, 80, 255});
    auto* progress = bar->AddComponent<ProgressBar>();
    // The stirring parts are given no pointer to this bar; it is offered as the shared instance
    // instead.
    progress->IsInstance = true;
    bar->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    engine::GameObject* fill = Decoration("Fill", bar->transform(), {0, 0}, {0, 0}, {110, 210, 90, 255});
    Rect(fill)->SetAnchors({0, 0}, {0, 1});  // the slider moves the right edge
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = Rect(fill);
    // For display only, so the player cannot drag it. The fill is assigned before SetValue, so the
    // value 0 already applies to it. At 0.4 the fill spans 248 of the bar's 620.
    slider->SetInteractable(false);
    slider->SetValue(0);
    progress->slider = slider;

    // Reward stars from the middle of the screen into the pot.
    engine::GameObject* stars = engine::GameObject::CreateUI("MarkDisplayEffect", top);
    Rect(stars)->SetAnchors({0, 0}, {1, 1});
    Rect(stars)->SetSizeDelta({0, 0});
    auto* effect = stars->AddComponent<MarkDisplayEffect>();
    effect->screenCenterPos = Marker("ScreenCenter", stars->transform(), {0, 0});
    effect->pos1 = Marker("Pos1", stars->transform(), {0, 0});
    effect->pos2 = Marker("Pos2", stars->transform(), {0, 0});
    // This must be the name under which RegisterKnobDemo registers BuildStar; change both
    // together.
    effect->prefab = engine::Resources::Load("KnobDemo/Star");

    // The flow sits on its own object outside the canvas. Its Start reads these references, so
    // they have to be set before it runs.
    auto* flow = engine::GameObject::Create("KnobDemoFlow")->AddComponent<KnobDemoFlow>();
    flow->knob = knob;
    flow->stirring = stirring;
    flow->pot = pot->transform();
}

// A group that already exists is left as it is, so a second call, or another scene using the same
// name, does no harm to it. A new group gets one clip created under the group's own name.
void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    for (const char* name : {"旋钮", "咔", "小成功"})
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.3f)}});
}
}  // namespace

// Wires the chain and sets it going. If either control is gone it logs an error and wires nothing,
// so the scene stays at its first picture. The pot is not checked here, because the two handlers
// test it themselves.
void KnobDemoFlow::Start() {
    OvenKnobCtrl* k = knob.Get();
    RotatingTouchControl* s = stirring.Get();
    if (!k || !s) {
        engine::Log::Error("KnobDemo: the knob or the pot is missing");
        return;
    }
    // Both listeners are in place before Play, so no finish event can pass unheard.
    k->finEvent.AddListener(engine::Action<>::Method(this, &KnobDemoFlow::KnobSet));
    s->finEvent.AddListener(engine::Action<>::Method(this, &KnobDemoFlow::SoupCooked));
    k->Play();
}

// Answers the knob's finish event. The fade and the stirring start in the same call, so stirring
// does not wait for the pot to be fully visible, and it still starts if the pot object is gone.
void KnobDemoFlow::KnobSet() {
    engine::Log::Info("KnobDemo: knob set");
    if (engine::Transform* p = pot.Get()) MyUGUI::Fade(p, 1, kPotFade);
    if (RotatingTouchControl* s = stirring.Get()) s->Play();
}

// Answers the stirring's finish event. It relies on the MarkDisplayEffect that the builder put
// into this scene being the current instance.
void KnobDemoFlow::SoupCooked() {
    engine::Log::Info("KnobDemo: soup cooked");
    if (engine::Transform* p = pot.Get()) MarkDisplayEffect::Instance()->Create(p, 3);
}

// Call this before the scene is loaded. It stores the two builder functions without running them;
// the objects are made when the engine calls those.
void RegisterKnobDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("KnobDemo", BuildKnobDemoScene);
    e.RegisterResource("KnobDemo/Star", BuildStar);
    RegisterSoundGroups();
}

}  // namespace content
