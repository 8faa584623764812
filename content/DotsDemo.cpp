/*
 * Builds the connect-the-dots scene entirely from code and registers it with the engine by name.
 * The scene builder makes the backdrop, then the line with its points, then the pen, and finally
 * joins the two by giving the line the pen's drag item. The listeners added here do nothing but
 * write log lines; the drawing itself runs in the interaction components. The sparkle and star
 * templates are loaded by resource name while the scene is built, so they have to be registered
 * before the scene is opened.
 */
#include "content/DotsDemo.h"

#include <string>

#include "content/SceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/objects/DestroyByTime.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "interaction/lines/DragDrawLine.h"
#include "interaction/lines/DrawPointAnim.h"
#include "ui/anims/UIRotate.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// An odd count keeps the row centred. BuildPoint shifts by kPoints / 2 in whole numbers, here 2,
// which puts point 3 at x 0; with an even count the row would sit half a spacing left of the
// route's centre.
constexpr int kPoints = 5;
constexpr float kPointSpacing = 300;
// Shared by the points, the route and the filling line, so that moving the row keeps the three
// together.
constexpr float kRowY = 100;
constexpr float kPlayDelay = 0.3f;

// The cast is unchecked, so g must have a RectTransform; the objects passed in here all come from
// CreateUI.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

// The sprite is a small block of one colour that the image stretches to `size`. The raycast
// setting is left as the image has it, which is why the pen, which must be grabbed, is built with
// this and the scenery with Decor.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, colour, name));
    return g;
}

// A picture that takes no pointer hits.
engine::GameObject* Decor(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                          engine::Vector2 size, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

// A bare node without a graphic: it gives other components a transform to read a position from and
// draws nothing.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    return g->transform();
}

// The sparkle left at a reached point; it removes itself.
engine::GameObject* BuildSparkle() {
    // Made without a parent because this is a template; whoever uses it decides where it goes.
    engine::GameObject* g = engine::GameObject::CreateUI("DotsDemoSparkle");
    Rect(g)->SetSizeDelta({170, 170});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 235, 120, 150}, "DotsDemoSparkle"));
    image->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>();
    g->AddComponent<DestroyByTime>()->time = 0.6f;
    return g;
}

// One reward star of the pen.
engine::GameObject* BuildStar() {
    engine::GameObject* g = Decor("DotsDemoStar", nullptr, {0, 0}, {60, 60}, {255, 210, 40, 255});
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<UIRotate>();
    return g;
}

// Point n (from 1): its guide frame, the dot and its number; shown and hidden by its view.
DrawPointAnim* BuildPoint(int n, engine::Transform* line) {
    // The pen's trigger listener cuts the number back out of this name, so the prefix here and the
    // one there must stay the same.
    const std::string name = "Point" + std::to_string(n);
    engine::GameObject* g = engine::GameObject::CreateUI(name, line);
    // The subtraction is done in whole numbers before the cast. Point 1 gives 300 * (1 - 1 - 2) =
    // -600 and point 5 gives 300 * (5 - 1 - 2) = 600.
    Rect(g)->SetAnchoredPosition({kPointSpacing * static_cast<float>(n - 1 - kPoints / 2), kRowY});
    Rect(g)->SetSizeDelta({110, 110});
    auto* point = g->AddComponent<DrawPointAnim>();
    // Frame, dot and number are created from back to front, since later siblings draw over earlier
    // ones. The 150 frame therefore shows as a rim 25 wide around the 100 dot.
    point->frameGO = Decor("Frame", g->transform(), {0, 0}, {150, 150}, {255, 170, 30, 255});
    Decor("Dot", g->transform(), {0, 0}, {100, 100}, {235, 80, 90, 255});
    engine::GameObject* num = engine::GameObject::CreateUI("Num", g->transform());
    Rect(num)->SetSizeDelta({100, 100});
    auto* text = num->AddComponent<engine::Text>();
    text->SetFontSize(60);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    point->numTxt = text;
    g->AddComponent<ViewItemDisplay>();
    return point;
}

void BuildDotsDemoScene() {
    engine::Transform* top = CameraCanvas("DotsDemoCanvas");

    engine::GameObject* background = Decor("Background", top, {0, 0}, {0, 0}, {250, 236, 214, 255});
    // With the anchors at the parent's corners, the size is a difference from the parent's size,
    // so the {0, 0} passed above means exactly as large as the canvas.
    Rect(background)->SetAnchors({0, 0}, {1, 1});

    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", top);
    Rect(panel)->SetAnchors({0, 0}, {1, 1});
    Rect(panel)->SetSizeDelta({0, 0});
    engine::Transform* p = panel->transform();

    // The picture the points lie on, the dotted route and the line that fills along it.
    Decor("Picture", p, {0, 60}, {1500, 560}, {255, 255, 255, 255});
    // From the centre of the first point to that of the last: 300 * 4 = 1200, or x -600 to 600.
    // The four gaps are then equal quarters of the fill; an amount of 0.5 ends at x 0, right on
    // point 3.
    const float lineLength = kPointSpacing * (kPoints - 1);
    Decor("Route", p, {0, kRowY}, {lineLength, 30}, {215, 215, 228, 255});
    engine::GameObject* lineImage = Decor("LineImage", p, {0, kRowY}, {lineLength, 30}, {50, 90, 210, 255});
    auto* fill = lineImage->GetComponent<engine::Image>();
    fill->SetType(engine::Image::ImageType::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Origin 0 is the left edge for a horizontal fill, so the line grows from point 1 towards
    // point 5.
    fill->SetFillOrigin(0);

    engine::GameObject* lineObject = engine::GameObject::CreateUI("Line", p);
    // Stretched over the whole panel, this node has the same centre as the panel. Points placed
    // under it can therefore use the same coordinates as the route and the line image, which are
    // children of the panel.
    Rect(lineObject)->SetAnchors({0, 0}, {1, 1});
    Rect(lineObject)->SetSizeDelta({0, 0});
    auto* line = lineObject->AddComponent<DragDrawLine>();
    line->lineImg = fill;
    // The name must match the one given to RegisterResource in RegisterDotsDemo; the same goes for
    // the star below.
    line->liZiPrefab = engine::Resources::Load("DotsDemo/Sparkle");
    // The points are created in number order, so the child order under the line is the drawing
    // order too. The returned pointers are dropped: the line is handed no list, and the points are
    // tied to it by being its children.
    for (int n = 1; n <= kPoints; ++n) BuildPoint(n, lineObject->transform());
    line->finEvent.AddPersistentListener(engine::Action<>([] { engine::Log::Info("DotsDemo: drawing finished"); }));

    // The pen, resting below the first point; its stars fly once it is home after the last point.
    engine::GameObject* pen = Picture("Pen", p, {-600, -300}, {70, 160}, {95, 70, 190, 255});
    Decor("PenTip", pen->transform(), {0, -70}, {30, 30}, {40, 30, 90, 255});
    Decor("Mark", pen->transform(), {0, 120}, {70, 70}, {255, 210, 40, 255});
    auto* trigger = pen->AddComponent<ItemActionTrigger>();
    trigger->IsTriggerInOrder = true;
    trigger->isShowGuide = false;  // the points' frames are the guide
    // Turns "Point3" into "3". It relies on the names made by BuildPoint: substr throws for a name
    // shorter than the prefix.
    trigger->triggerEvent.AddPersistentListener(engine::Action<engine::GameObject*>([](engine::GameObject* point) {
        engine::Log::Info("DotsDemo: point " + point->name.substr(std::string("Point").size()));
    }));
    auto* item = pen->AddComponent<DragItem>();
    item->MarkWhenFinish = true;
    item->finEvent.AddPersistentListener(engine::Action<>([] { engine::Log::Info("DotsDemo: pen finished"); }));
    // The line exists before the pen does, so this link can be set only now. It has to be in place
    // before the delayed Play at the end.
    line->dragItem = item;

    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", top);
    auto* guide = hints->AddComponent<Guide>();
    guide->hand = Decor("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230})->transform();
    // Needs `hand` to be set already, since the fingertip is a child of the hand and moves with
    // it.
    guide->finger = Marker("Finger", guide->hand.Get(), {0, 0});
    guide->circle = Decor("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120})->transform();
    guide->arrow = Decor("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255})->transform();
    guide->arrowLeft = Decor("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255})->transform();
    guide->arrowLeft->gameObject()->SetActive(false);  // the guide hides its other graphics itself
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});

    engine::GameObject* stars = engine::GameObject::CreateUI("MarkDisplayEffect", top);
    Rect(stars)->SetAnchors({0, 0}, {1, 1});
    Rect(stars)->SetSizeDelta({0, 0});
    auto* effect = stars->AddComponent<MarkDisplayEffect>();
    effect->screenCenterPos = Marker("ScreenCenter", stars->transform(), {0, 0});
    effect->pos1 = Marker("Pos1", stars->transform(), {0, 0});
    effect->pos2 = Marker("Pos2", stars->transform(), {0, 0});
    effect->prefab = engine::Resources::Load("DotsDemo/Star");

    // The drawing starts once the scene stands, as a scene's step sequence would start it.
    line->Invoke("Play", kPlayDelay);
}

// A group that already exists is left as it is, so the first registration of a name wins. This
// lets several demos list the same sounds and makes a repeated call harmless.
void RegisterSoundGroups() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    for (const char* name : {"拿物品", "错误音", "daojuchuxian", "小成功"})
        if (!audio.HasGroup(name)) audio.RegisterGroup(name, {1.0f, {engine::AudioClip::Create(name, 0.5f)}});
}
}  // namespace

// Hands over builder functions, not finished objects.
void RegisterDotsDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("DotsDemo", BuildDotsDemoScene);
    e.RegisterResource("DotsDemo/Sparkle", BuildSparkle);
    e.RegisterResource("DotsDemo/Star", BuildStar);
    RegisterSoundGroups();
}

}  // namespace content
