/*
 * Draws the pictures of a small painting scene in code, builds the scene from them and registers
 * it with its star template and a sound group. Registering only hands over the build functions;
 * the scene's build function later asks for the star template by its resource name, so both must
 * be registered before the scene is built. The build connects the painter to the paper, the brush
 * layer and the brush's drag item, then gives PaintSaveDemo references to the painter, the sticker
 * keeper and the frame keeper. The buttons drive the scene through PaintSaveDemo alone, by a
 * reference and a member function pointer.
 */
#include "content/PaintSave.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/PaintSaveDemo.h"
#include "content/SceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/saveload/DisplaySL.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "foundation/saveload/GameObjectSL.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/paint/BrushDragItem.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/triggers/TriggerActivation.h"

namespace content {

namespace {
// The paper, its collider, the painter, the brush pictures and the sticker parent all take this
// one size, so a pixel of a brush picture matches the same pixel of the paper. Change it here
// rather than in one of them.
constexpr int kPaperWidth = 600;
constexpr int kPaperHeight = 400;
constexpr float kPaperY = 60;  // the picture's centre above the screen's

// The cast is unchecked, so the object must have a RectTransform; the objects passed here all come
// from GameObject::CreateUI.
engine::RectTransform* Rect(engine::GameObject* g) { return static_cast<engine::RectTransform*>(g->transform()); }

engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    return g;
}

// Raycast hits are off unless asked for, so plain pictures don't take presses meant for the brush
// or a button. The sprite may be null, as it is for the brush layer.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                       std::shared_ptr<engine::Sprite> sprite, bool takesHits = false) {
    auto* image = Box(name, parent, at, size)->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(takesHits);
    return image;
}

// A picture drawn by a function of the pixel, as a sprite over all of it.
template <class F>
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, int w, int h, F colourAt) {
    // Calls colourAt once for each pixel, row by row, with x in 0..w-1 and y in 0..h-1, and writes
    // the result straight into the texture's rows.
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    tex->name = name;
    engine::PixelRows<engine::Color32> rows = tex->Rows(tex->bounds());
    for (int y = 0; y < h; ++y) {
        engine::Color32* row = rows.Row(y);
        for (int x = 0; x < w; ++x) row[x] = colourAt(x, y);
    }
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
    // The sprite's name matters for the brushes: PaintSaveDemo::NextBrush writes it to the log.
    sprite->name = name;
    return sprite;
}

// A brush picture: its colour with faint bristle streaks, so strokes look painted.
std::shared_ptr<engine::Sprite> BrushPicture(const std::string& name, engine::Color32 c) {
    return Drawn(name, kPaperWidth, kPaperHeight, [c](int x, int y) {
        // Whole-number division makes slanted bands: two of every nine steps are darkened by 18.
        // At (0, 0) the step is 0, so red 220, 50, 50 becomes 202, 32, 32; at (10, 0) it is 70 / 5
        // = 14, 14 % 9 = 5, and the colour stays.
        const int streak = ((x * 7 + y * 3) / 5) % 9 < 2 ? 18 : 0;
        // Stops at 0, because a channel below 18 would otherwise wrap round to a bright value.
        auto dim = [streak](uint8_t v) { return static_cast<uint8_t>(v > streak ? v - streak : 0); };
        return engine::Color32{dim(c.r), dim(c.g), dim(c.b), 255};
    });
}

// A five-pointed yellow star with a darker rim, transparent around it: a point is inside when it
// lies within the outline of ten corners (outer radius 34, inner 14, a point straight up).
std::shared_ptr<engine::Sprite> StarPicture() {
    // Half of 72 is 36, which leaves 2 pixels of margin around the outer radius of 34.
    constexpr int kSize = 72;
    engine::Vector2 corners[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees and steps by 36, with even corners outside and odd ones inside:
        // corner 0 is (0, 34), corner 1 about (-8.2, 11.3).
        const float angle = 1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float radius = i % 2 ? 14.0f : 34.0f;
        corners[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    // Signed distance to the outline is not needed: inside tests at the point and 3 pixels in.
    auto inside = [&corners](float x, float y) {
        // Even-odd rule: a ray to the right of the point flips the answer at each edge it crosses.
        // Index j trails i and starts at 9, which closes the outline. The comparison of the two y
        // values also keeps the division from having a zero divisor, since it lets through only
        // edges whose ends differ in y.
        bool in = false;
        for (int i = 0, j = 9; i < 10; j = i++)
            if ((corners[i].y > y) != (corners[j].y > y) &&
                x < (corners[j].x - corners[i].x) * (y - corners[i].y) / (corners[j].y - corners[i].y) + corners[i].x)
                in = !in;
        return in;
    };
    return Drawn("PaintSaveStar", kSize, kSize, [&inside](int x, int y) {
        // Takes the pixel's centre, measured from the middle of the picture: x = 0 gives -35.5 and
        // x = 36 gives 0.5.
        const float px = static_cast<float>(x) + 0.5f - kSize / 2.0f, py = static_cast<float>(y) + 0.5f - kSize / 2.0f;
        if (!inside(px, py)) return engine::Color32{0, 0, 0, 0};
        // A pixel of the star belongs to the rim when scaling its position moves it out of the
        // outline. (0.5, 31.5) times 1.1 is (0.55, 34.65), above the tip at 34, so it is dark;
        // (0.5, 20.5) goes to (0.55, 22.55), still inside, and is yellow.
        const bool rim = !inside(px * 0.88f, py * 0.88f + 0.6f) || !inside(px * 1.1f, py * 1.1f);
        return rim ? engine::Color32{200, 140, 20, 255} : engine::Color32{255, 215, 60, 255};
    });
}

// The brush: a brown handle ending in a grey tip (the tip is where it paints, its centre).
std::shared_ptr<engine::Sprite> BrushIcon() {
    return Drawn("PaintSaveBrush", 90, 90, [](int x, int y) {
        const int dx = x - 45, dy = y - 45;
        // The disc is tested before the handle, so grey wins where they overlap: (45, 60) is 15
        // from the centre and grey, (45, 70) is 25 away and brown.
        if (dx * dx + dy * dy <= 18 * 18) return engine::Color32{90, 90, 100, 255};
        if (x >= 38 && x < 52 && y > 45) return engine::Color32{150, 95, 50, 255};
        return engine::Color32{0, 0, 0, 0};
    });
}

// Build function of the resource "PaintSave/Star". It has no parent, because PlaceStar copies it
// under the sticker parent. Raycast hits are off so that a star doesn't take a press.
engine::GameObject* BuildStar() {
    engine::GameObject* g = engine::GameObject::CreateUI("Star");
    Rect(g)->SetSizeDelta({72, 72});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(StarPicture());
    image->SetRaycastTarget(false);
    g->AddComponent<GameObjectInfo>()->valueName = "Star";
    return g;
}

// Makes one button of the bottom row; the label serves as object name, sprite name and text. The
// callback holds a Ref and asks it again at each press, so a press does nothing once Get() gives
// null. The text takes no hits, which leaves the press to the button's picture.
void ButtonAt(const std::string& label, engine::Transform* parent, float x, engine::Color32 colour,
              engine::Ref<PaintSaveDemo> demo, void (PaintSaveDemo::*press)()) {
    engine::Image* image = Picture(label + "Btn", parent, {x, -400}, {300, 110}, engine::Sprite::Solid(8, 8, colour, label), true);
    engine::GameObject* text = Box("Label", image->transform(), {0, 0}, {300, 110});
    auto* words = text->AddComponent<engine::Text>();
    words->SetText(label);
    words->SetFontSize(48);
    words->SetColor(engine::Color::white());
    words->SetAlignment(engine::TextAnchor::MiddleCenter);
    words->SetRaycastTarget(false);
    image->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentListener(engine::Action<>([demo, press] {
        if (PaintSaveDemo* d = demo.Get()) (d->*press)();
    }));
}

// Children are added from back to front: background, frame, paper, stickers, brush, buttons.
// Moving a block changes what covers what.
void BuildPaintSaveScene() {
    engine::Transform* top = CameraCanvas("PaintSaveCanvas");

    engine::Image* background = Picture("Background", top, {0, 0}, {0, 0}, engine::Sprite::Solid(8, 8, {225, 235, 245, 255}, "Background"));
    // With the anchors at opposite corners, the size of {0, 0} means no difference from the
    // parent, so the picture fills it. The brush layer below uses the same pair.
    Rect(background->gameObject())->SetAnchors({0, 0}, {1, 1});

    // The frame, hidden until the player shows it; its visibility is kept by a DisplaySL.
    engine::Image* frameImage = Picture("Frame", top, {0, kPaperY}, {kPaperWidth + 60, kPaperHeight + 60},
                                        engine::Sprite::Solid(8, 8, {140, 90, 45, 255}, "Frame"));
    // The frame is 60 larger than the paper each way, so 30 units show on each side. This hidden
    // state stands until PaintSaveDemo loads the kept one or the player toggles it.
    frameImage->gameObject()->SetActive(false);

    // The canvas picture: a white picture that the painter paints, hit by the brush's point casts.
    engine::Image* paper = Picture("Paper", top, {0, kPaperY}, {kPaperWidth, kPaperHeight},
                                   Drawn("PaintSavePaper", kPaperWidth, kPaperHeight, [](int, int) { return engine::Color32{255, 255, 255, 255}; }));
    // The paper's image takes no raycast hits; the collider, of the same size, is what a physics
    // cast can meet.
    paper->gameObject()->AddComponent<engine::BoxCollider2D>()->SetSize({kPaperWidth, kPaperHeight});
    paper->gameObject()->AddComponent<TriggerActivation>();
    engine::Image* layer = Picture("BrushLayer", paper->transform(), {0, 0}, {0, 0}, nullptr);
    Rect(layer->gameObject())->SetAnchors({0, 0}, {1, 1});

    // The stickers lie over the picture.
    engine::GameObject* stickerParent = Box("Stickers", top, {0, kPaperY}, {kPaperWidth, kPaperHeight});

    // The brush: a drag item whose point casts find the picture.
    engine::Image* brushIcon = Picture("Brush", top, {-760, kPaperY}, {90, 90}, BrushIcon(), true);
    engine::GameObject* brush = brushIcon->gameObject();
    brush->AddComponent<engine::Canvas>();
    brush->AddComponent<engine::GraphicRaycaster>();  // the lifted brush still takes presses
    brush->AddComponent<ItemActionTrigger3>()->isShowGuide = false;
    auto* item = brush->AddComponent<DragItem>();
    brush->AddComponent<BrushDragItem>();

    auto* painter = paper->gameObject()->AddComponent<ImageChange3>();
    painter->width = kPaperWidth;
    painter->height = kPaperHeight;
    painter->imageCanvas = paper;
    painter->brushImg = layer;
    painter->dragItem = item;
    // The order sets the index the painter uses: 0 is red, 1 is blue.
    painter->brushSpriteArray = {BrushPicture("Red", {220, 50, 50, 255}), BrushPicture("Blue", {50, 90, 220, 255})};
    // The painting, the stickers and the frame each have a key of their own. Changing one leaves
    // what was saved under the old key unread.
    painter->SetSaveKey("PaintSave");

    engine::GameObject* keeper = engine::GameObject::CreateUI("PaintSaveKeeper", top);
    auto* placed = keeper->AddComponent<GameObjectSL>();
    placed->itemParent = stickerParent->transform();
    placed->saveKey = "PaintSaveStickers";
    // The name must match the one given to RegisterResource below. PlaceStar copies entry 0 of
    // this list.
    placed->prefabs = {engine::Ref<engine::GameObject>(engine::Resources::Load("PaintSave/Star"))};
    auto* shown = keeper->AddComponent<DisplaySL>();
    shown->keyName = "PaintSaveFrame";
    // PaintSaveDemo reads and toggles entry 0, so the frame must stay first.
    shown->displayItems = {frameImage->transform()};
    // These references have to be set before the demo's Start runs, as it gives up with an error
    // if one is missing.
    auto* demo = keeper->AddComponent<PaintSaveDemo>();
    demo->painter = painter;
    demo->stickers = placed;
    demo->frame = shown;

    const engine::Ref<PaintSaveDemo> ref(demo);
    // Centres are 360 apart and the buttons 300 wide, which leaves gaps of 60.
    ButtonAt("Next brush", top, -540, {120, 120, 200, 255}, ref, &PaintSaveDemo::NextBrush);
    ButtonAt("Star", top, -180, {230, 170, 40, 255}, ref, &PaintSaveDemo::PlaceStar);
    ButtonAt("Frame", top, 180, {150, 100, 60, 255}, ref, &PaintSaveDemo::ToggleFrame);
    ButtonAt("Save", top, 540, {70, 160, 90, 255}, ref, &PaintSaveDemo::SaveAll);
}
}  // namespace

void RegisterPaintSave() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("PaintSave", BuildPaintSaveScene);
    e.RegisterResource("PaintSave/Star", BuildStar);
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    // The check keeps a group "shua" that was registered earlier instead of registering it again.
    if (!audio.HasGroup("shua")) audio.RegisterGroup("shua", {1.0f, {engine::AudioClip::Create("shua", 0.3f)}});
}

}  // namespace content
