// Brush painting: strokes into the mask, the brush's stroke rate, commits, brush changes, the
// default picture, saving and loading, and sizes that differ.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/core/Random.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenCapture.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/paint/BrushDragItem.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/triggers/TriggerActivation.h"

using namespace engine;

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{230, 40, 40, 255};
constexpr Color32 kBlue{40, 60, 230, 255};
constexpr Color32 kGreen{40, 200, 60, 255};

std::shared_ptr<Sprite> Picture(int w, int h, Color32 c, const std::string& name) {
    auto tex = std::make_shared<Texture2D>(w, h, c);
    auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), {0, 0});
    sprite->name = name;
    return sprite;
}

// A 1920 x 1080 screen with a root canvas (overlay, or seen through a camera at 0.01 world units a
// canvas unit) whose unit is a screen pixel. On it the paper (a 600 x 400 white picture centred on
// the screen, so its pixel (x, y) is the screen pixel (660 + x, 340 + y)) carries the painter and
// the trigger marker its brush finds; its child "BrushLayer" shows the brush. The brush, a 60 x 60
// drag item, rests at screen (300, 540).
struct PaintScene {
    TestEngine t;
    ImageChange3* painter = nullptr;
    Image* paper = nullptr;
    Image* layer = nullptr;
    DragItem* item = nullptr;
    BrushDragItem* brush = nullptr;

    explicit PaintScene(bool cameraCanvas = false, const std::function<void(ImageChange3*)>& configure = {}) {
        Screen::SetResolution(1920, 1080);
        AudioMiddleware::Get().RegisterGroup("shua", {1.0f, {AudioClip::Create("shua", 0.2f)}});
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            auto* canvas = root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            if (cameraCanvas) {
                GameObject* cam = GameObject::Create("Main Camera");
                cam->tag = "MainCamera";
                cam->transform()->SetPosition({0, 0, -10});
                cam->AddComponent<Camera>()->SetOrthographicSize(5.4f);
                canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
                canvas->SetWorldCamera(cam->GetComponent<Camera>());
            }
            GameObject* p = GameObject::CreateUI("Paper", root->transform());
            static_cast<RectTransform*>(p->transform())->SetSizeDelta({600, 400});
            paper = p->AddComponent<Image>();
            paper->SetSprite(Picture(600, 400, kWhite, "Paper"));
            paper->SetRaycastTarget(false);
            p->AddComponent<BoxCollider2D>()->SetSize({600, 400});
            p->AddComponent<TriggerActivation>();
            GameObject* l = GameObject::CreateUI("BrushLayer", p->transform());
            static_cast<RectTransform*>(l->transform())->SetAnchors({0, 0}, {1, 1});
            static_cast<RectTransform*>(l->transform())->SetSizeDelta({0, 0});
            layer = l->AddComponent<Image>();
            layer->SetRaycastTarget(false);

            GameObject* b = GameObject::CreateUI("Brush", root->transform());
            static_cast<RectTransform*>(b->transform())->SetAnchoredPosition({-660, 0});
            static_cast<RectTransform*>(b->transform())->SetSizeDelta({60, 60});
            b->AddComponent<Image>();
            b->AddComponent<Canvas>();
            b->AddComponent<GraphicRaycaster>();
            b->AddComponent<ItemActionTrigger3>()->isShowGuide = false;
            item = b->AddComponent<DragItem>();
            brush = b->AddComponent<BrushDragItem>();

            painter = p->AddComponent<ImageChange3>();
            painter->width = 600;
            painter->height = 400;
            painter->imageCanvas = paper;
            painter->brushImg = layer;
            painter->dragItem = item;
            painter->brushSpriteArray = {Picture(600, 400, kRed, "Red"), Picture(600, 400, kBlue, "Blue")};
            if (configure) configure(painter);
        });
        t.Step();
        Canvas::ForceUpdateCanvases();
    }

    // The world position of the paper's pixel.
    Vector3 World(float x, float y) const { return painter->transform()->TransformPoint({x - 300, y - 200, 0}); }
    static Vector2 Screen(float x, float y) { return {660 + x, 340 + y}; }
    const Texture2D& mask() const { return *painter->canvasMaskTexture2D; }
    Color32 MaskAt(int x, int y) const { return mask().GetPixel32(x, y); }
    Color32 CanvasAt(int x, int y) const { return paper->sprite()->texture()->GetPixel32(x, y); }
    int Painted() const {
        int n = 0;
        for (const Color32& c : mask().Pixels()) n += c == ImageChange3::kMaskPainted;
        return n;
    }
    void Stroke(float x0, float y0, float x1, float y1) { painter->DisplayOriginColor(World(x0, y0), World(x1, y1)); }
};

TEST(ImageChange3, AStrokeMarksThePixelsWithinRangeOfTheSegmentOnOverlayAndCameraCanvases) {
    for (bool camera : {false, true}) {
        PaintScene s(camera);
        s.painter->Play();
        s.Stroke(100, 100, 200, 100);
        EXPECT_EQ(s.t.LogCount("play sound:shua"), 1u);
        for (auto [x, y] : std::vector<std::pair<int, int>>{{150, 130}, {70, 100}, {230, 100}, {150, 70}, {100, 100}})
            EXPECT_EQ(s.MaskAt(x, y), (Color32{255, 255, 255, 1})) << camera << " " << x << "," << y;
        for (auto [x, y] : std::vector<std::pair<int, int>>{{150, 131}, {69, 100}, {231, 100}, {150, 69}, {78, 121}})
            EXPECT_EQ(s.MaskAt(x, y), ImageChange3::kMaskClear) << camera << " " << x << "," << y;
        // The upload covers the segment's box grown by the range, and nothing else changed.
        EXPECT_EQ(s.mask().lastApplied(), (TextureRect{70, 70, 161, 61}));
        EXPECT_EQ(s.mask().changedRegion(), TextureRect{});
        // A stroke partly off the paper touches only the paper's pixels; one wholly off, none.
        s.Stroke(-50, 390, 20, 450);
        EXPECT_EQ(s.MaskAt(0, 399), ImageChange3::kMaskPainted);
        const int before = s.Painted();
        s.Stroke(-500, -500, -400, -450);
        EXPECT_EQ(s.Painted(), before);
    }
}

// The box walk gives the mask a scan of every pixel gives, for segments of every kind, in both modes.
TEST(ImageChange3, StrokesOverTheBoxEqualTheScanOfTheWholeMask) {
    TestEngine t;  // for the random numbers
    Random::InitState(7);
    for (bool hide : {false, true}) {
        Texture2D box(97, 61, ImageChange3::kMaskClear);
        for (int i = 0; i < 400; ++i) box.SetPixel32(Random::Range(0, 97), Random::Range(0, 61), {9, 9, 9, static_cast<uint8_t>(Random::Range(0, 256))});
        Texture2D whole = box;
        std::vector<std::pair<Point, Point>> segments = {{{10, 10}, {10, 10}}, {{80, 5}, {5, 50}}, {{-30, 30}, {130, 31}},
                                                          {{50, -100}, {50, 200}}, {{-40, -40}, {-20, -35}}};
        for (int i = 0; i < 30; ++i)
            segments.push_back({Point(Random::Range(-40, 140), Random::Range(-40, 100)), Point(Random::Range(-40, 140), Random::Range(-40, 100))});
        for (auto [a, b] : segments) {
            const int range = Random::Range(0, 25);
            EXPECT_EQ(ImageChange3::Stroke(box, a, b, range, hide), ImageChange3::Stroke(whole, a, b, range, hide, true));
            ASSERT_EQ(box.Pixels(), whole.Pixels()) << hide << " " << a.x << "," << a.y << " " << b.x << "," << b.y;
        }
    }
}

// Strokes come at most once a check interval, only while the brush is held inside the paper, and
// follow the brush; leaving strokes once more up to the edge.
TEST(ImageChange3, TheBrushStrokesWhileHeldInsideAtMostOnceATenthOfASecond) {
    PaintScene s(true);
    s.painter->Play();
    EXPECT_EQ(s.brush->imageChange.Get(), s.painter);
    s.t.PointerDown({300, 540});
    s.t.PointerMove(PaintScene::Screen(100, 200));
    const size_t entered = s.t.LogCount("play sound:shua");
    Log::Clear();
    for (int i = 1; i <= 60; ++i) s.t.PointerMove(PaintScene::Screen(100 + 6.0f * static_cast<float>(i), 200));  // 1 s, 360 pixels
    std::vector<int64_t> frames;
    for (const LogLine& l : Log::Lines())
        if (l.text == "play sound:shua") frames.push_back(l.frame);
    ASSERT_GE(frames.size(), 8u);
    EXPECT_LE(frames.size(), 10u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 6) << i;
    EXPECT_EQ(s.MaskAt(250, 200), ImageChange3::kMaskPainted);
    EXPECT_EQ(s.MaskAt(400, 229), ImageChange3::kMaskPainted);
    EXPECT_EQ(s.MaskAt(250, 240), ImageChange3::kMaskClear);
    EXPECT_LE(entered, 2u);

    // Out over the right edge: one stroke to there, then none while outside.
    Log::Clear();
    s.t.PointerMove(PaintScene::Screen(700, 200));
    for (int i = 0; i < 30; ++i) s.t.PointerMove(PaintScene::Screen(700, 200 - static_cast<float>(i)));
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 1u);
    EXPECT_EQ(s.MaskAt(599, 200), ImageChange3::kMaskPainted);
    // Released: no more strokes, wherever the pointer goes.
    s.t.PointerUp();
    s.t.StepFrames(30);
    s.t.PointerMove(PaintScene::Screen(300, 300));
    s.t.StepFrames(30);
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 1u);
    EXPECT_FALSE(s.brush->isDraging);
}

TEST(ImageChange3, ACommitCopiesTheBrushWhereDoneAndTheBrushLayerShowsExactlyThere) {
    {
    PaintScene s;
    s.painter->Play();
    EXPECT_EQ(s.layer->alphaMask(), s.painter->canvasMaskTexture2D);
    EXPECT_FALSE(s.layer->alphaMaskFlip());
    EXPECT_EQ(s.layer->sprite(), s.painter->brushSpriteArray[0]);
    s.Stroke(100, 100, 200, 100);
    // Shown through the mask before the commit, and the canvas after it: the same pixels.
    const std::shared_ptr<Texture2D> before = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(before->GetPixel32(660 + 150, 340 + 100), kRed);
    EXPECT_EQ(before->GetPixel32(660 + 150, 340 + 140), kWhite);
    s.painter->AddTexture2Canvas();
    EXPECT_EQ(s.CanvasAt(150, 100), kRed);
    EXPECT_EQ(s.CanvasAt(150, 131), kWhite);
    EXPECT_EQ(s.CanvasAt(69, 100), kWhite);
    s.layer->SetAlphaMask(nullptr);
    s.layer->gameObject()->SetActive(false);
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture(Color::black())->Pixels(), before->Pixels());
    EXPECT_TRUE(s.painter->ColorIsRight({0, 0, 0, 1.0f / 255}));
    EXPECT_FALSE(s.painter->ColorIsRight({0, 0, 0, 0.5f}));
    }

    // With Hide2Display every unpainted pixel is already done: strokes change nothing, a commit
    // copies the whole brush.
    PaintScene h(false, [](ImageChange3* p) { p->Hide2Display = true; });
    h.painter->Play();
    EXPECT_TRUE(h.layer->alphaMaskFlip());
    h.Stroke(100, 100, 200, 100);
    EXPECT_EQ(h.Painted(), 0);
    h.painter->AddTexture2Canvas();
    for (const Color32& c : h.paper->sprite()->texture()->Pixels()) ASSERT_EQ(c, kRed);
    EXPECT_TRUE(h.painter->ColorIsRight({0, 0, 0, 1}));
    EXPECT_FALSE(h.painter->ColorIsRight({0, 0, 0, 0.5f}));
}

TEST(ImageChange3, BrushChangesCommitClearTheMaskAndGoByIndexOrName) {
    PaintScene s(false, [](ImageChange3* p) {
        p->brushSpriteArray = {Picture(600, 400, kRed, "Red"), Picture(600, 400, kBlue, "Blue"), Picture(600, 400, kGreen, "Red")};
    });
    s.painter->Play();
    s.Stroke(100, 100, 200, 100);
    s.painter->ChangeBrush("Missing");
    EXPECT_EQ(s.painter->colorImgIndex, 0);
    EXPECT_EQ(s.CanvasAt(150, 100), kWhite);  // no commit
    EXPECT_GT(s.Painted(), 0);
    s.painter->ChangeBrush("Red");  // brush 0, then brush 2
    EXPECT_EQ(s.painter->colorImgIndex, 2);
    EXPECT_EQ(s.layer->sprite(), s.painter->brushSpriteArray[2]);
    EXPECT_EQ(s.CanvasAt(150, 100), kRed);
    EXPECT_EQ(s.Painted(), 0);
    s.Stroke(100, 300, 200, 300);
    s.painter->ChangeBrushTest();  // green committed, then brush 0 (cyclic)
    EXPECT_EQ(s.painter->colorImgIndex, 0);
    EXPECT_EQ(s.CanvasAt(150, 300), kGreen);
    EXPECT_EQ(s.CanvasAt(150, 100), kRed);

    // An index outside the brushes, or no brushes at all: logged, nothing changes.
    s.Stroke(400, 200, 450, 200);
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { s.painter->ChangeBrush(3); }, [&] { s.painter->ChangeBrush(-1); }}) {
        Log::Clear();
        call();
        EXPECT_TRUE(s.t.LogContains("there is no brush", LogLevel::Error));
        EXPECT_EQ(s.painter->colorImgIndex, 0);
        EXPECT_GT(s.Painted(), 0);
        EXPECT_EQ(s.CanvasAt(420, 200), kWhite);
    }
    s.painter->brushSpriteArray.clear();
    s.painter->ChangeBrushTest();
    EXPECT_TRUE(s.t.LogContains("there are no brushes", LogLevel::Error));
    EXPECT_GT(s.Painted(), 0);
}

TEST(ImageChange3, TheDefaultPictureIsTheSceneDataOneOrTheWorkingCopyWithItsCommits) {
    {
    PaintScene given(false, [](ImageChange3* p) { p->displayDef = Picture(600, 400, kGreen, "Default"); });
    given.painter->Play();
    given.Stroke(100, 100, 200, 100);
    given.painter->AddTexture2Canvas();
    given.painter->DisplayDef();
    EXPECT_EQ(given.CanvasAt(150, 100), kGreen);
    EXPECT_EQ(given.paper->sprite()->texture(), given.painter->canvasTexture2D);
    EXPECT_EQ(given.Painted(), 0);
    }
    {
    PaintScene taken;
    const std::shared_ptr<Texture2D> original = taken.paper->sprite()->texture();
    taken.painter->Play();
    EXPECT_NE(taken.paper->sprite()->texture(), original);  // the working copy
    EXPECT_EQ(taken.painter->displayDef, taken.paper->sprite());
    taken.Stroke(100, 100, 200, 100);
    taken.painter->AddTexture2Canvas();
    taken.Stroke(100, 300, 200, 300);  // not committed
    taken.painter->DisplayDef();
    EXPECT_EQ(taken.CanvasAt(150, 100), kRed);  // what was committed into the copy
    EXPECT_EQ(taken.CanvasAt(150, 300), kWhite);
    EXPECT_EQ(original->GetPixel32(150, 100), kWhite);
    }

    // No default picture at all (no canvas picture either): logged, the canvas image unchanged.
    PaintScene none(false, [](ImageChange3* p) { p->imageCanvas->SetSprite(nullptr); });
    none.painter->Play();
    none.painter->DisplayDef();
    EXPECT_TRUE(none.t.LogContains("there is no default picture", LogLevel::Error));
    EXPECT_EQ(none.paper->sprite(), nullptr);
}

TEST(ImageChange3, PlayWithoutBrushesOrTexture2DSLLogsAndGoesOn) {
    {
    PaintScene s(false, [](ImageChange3* p) { p->brushSpriteArray.clear(); });
    s.painter->Play();
    EXPECT_TRUE(s.t.LogContains("没有设置画刷颜色", LogLevel::Error));
    EXPECT_TRUE(s.item->isActive);  // the brush is still bound and plays
    EXPECT_EQ(s.brush->imageChange.Get(), s.painter);
    }
    PaintScene t;
    t.painter->Play();
    t.Stroke(100, 100, 200, 100);
    t.painter->Save();
    EXPECT_TRUE(t.t.LogContains("缺少Texture2DSL", LogLevel::Error));
    EXPECT_EQ(t.CanvasAt(150, 100), kRed);  // committed all the same
    Log::Clear();
    t.painter->Load();
    EXPECT_TRUE(t.t.LogContains("缺少Texture2DSL", LogLevel::Error));
    EXPECT_FALSE(t.t.LogContains("读取成功"));
    EXPECT_FALSE(t.t.LogContains("保存成功"));
}

TEST(ImageChange3, SavedPaintingsComeBackAfterARestartAndOutcomesAreLoggedTruly) {
    const std::string file = Paths::persistentDataPath() + "/PaintTest.png";
    Files::Delete(file);
    std::vector<Color32> saved;
    {
        PaintScene s;
        s.painter->SetSaveKey("PaintTest");
        auto* sl = s.paper->GetComponent<Texture2DSL>();
        ASSERT_NE(sl, nullptr);
        EXPECT_EQ(sl->picName, "PaintTest");
        EXPECT_FALSE(sl->autoLoad);
        s.painter->Load();
        EXPECT_TRUE(s.t.LogContains("读取失败", LogLevel::Info));
        EXPECT_FALSE(s.t.LogContains("读取失败", LogLevel::Warning));
        EXPECT_FALSE(s.t.LogContains("读取成功"));
        s.painter->SetSaveKey("../PaintTest");  // refused
        EXPECT_EQ(s.painter->saveKey, "PaintTest");
        EXPECT_EQ(sl->picName, "PaintTest");
        s.painter->Play();
        s.Stroke(100, 100, 200, 100);
        s.painter->Save();
        EXPECT_TRUE(s.t.LogContains("保存成功"));
        saved = s.paper->sprite()->texture()->Pixels();
        EXPECT_EQ(saved[100 * 600 + 150], kRed);
    }
    {
        PaintScene s;  // the restart
        s.painter->SetSaveKey("PaintTest");
        s.painter->Load();
        EXPECT_TRUE(s.t.LogContains("读取成功"));
        EXPECT_EQ(s.paper->sprite()->texture()->Pixels(), saved);
        s.painter->Play();  // paints on the loaded picture
        EXPECT_EQ(s.CanvasAt(150, 100), kRed);
        // A save that cannot write: "保存失败" and the reason, never "保存成功".
        s.paper->GetComponent<Texture2DSL>()->picName = "";
        s.painter->Save();
        EXPECT_TRUE(s.t.LogContains("保存失败: ", LogLevel::Error));
        EXPECT_FALSE(s.t.LogContains("保存成功"));
    }
    // A damaged file: "读取失败" as an error, the canvas keeps its picture, the file stays.
    ASSERT_TRUE(Files::WriteAllText(file, "not a picture"));
    PaintScene s;
    s.painter->SetSaveKey("PaintTest");
    const std::shared_ptr<Sprite> before = s.paper->sprite();
    s.painter->Load();
    EXPECT_TRUE(s.t.LogContains("读取失败", LogLevel::Error));
    EXPECT_FALSE(s.t.LogContains("读取成功"));
    EXPECT_EQ(s.paper->sprite(), before);
    EXPECT_EQ(Files::ReadAllText(file), "not a picture");
}

// Pictures of other sizes: the overlap is used, each mismatch logged once, nothing outside touched.
TEST(ImageChange3, SizesThatDifferUseTheOverlapAndAreLoggedOnce) {
    PaintScene s(false, [](ImageChange3* p) {
        p->brushSpriteArray = {Picture(500, 450, kRed, "Red"), Picture(700, 300, kBlue, "Blue")};
        p->imageCanvas->SetSprite(Picture(640, 380, kWhite, "Paper"));
    });
    s.painter->Play();
    EXPECT_EQ(s.paper->sprite()->texture()->width(), 640);  // the working copy keeps the picture's size
    EXPECT_EQ(s.t.LogCount("the canvas picture is 640 x 380 and the painter 600 x 400", LogLevel::Warning), 1u);
    s.Stroke(0, 390, 599, 390);
    s.painter->AddTexture2Canvas();
    s.painter->AddTexture2Canvas();
    EXPECT_EQ(s.t.LogCount("the overlap is committed", LogLevel::Warning), 1u);
    EXPECT_EQ(s.CanvasAt(300, 379), kRed);
    EXPECT_EQ(s.CanvasAt(499, 370), kRed);
    EXPECT_EQ(s.CanvasAt(500, 370), kWhite);  // beyond the brush
    s.painter->ChangeBrush(1);
    s.Stroke(0, 10, 639, 10);
    s.painter->ChangeBrush(0);
    EXPECT_EQ(s.CanvasAt(599, 10), kBlue);
    EXPECT_EQ(s.CanvasAt(600, 10), kWhite);  // beyond the mask
}

TEST(BrushDragItem, ChangeImageBindsThePainterAndMakesItTheOnlyTarget) {
    PaintScene s;
    auto* trigger = s.brush->GetComponent<ItemActionTrigger3>();
    GameObject* other = nullptr;
    s.t.Build([&] {
        other = GameObject::CreateUI("Other", s.painter->transform()->parent());
        other->AddComponent<ImageChange3>();
    });
    trigger->targetTrans = {s.painter->transform(), s.paper->transform()};
    s.brush->ChangeImage(other);
    EXPECT_EQ(s.brush->imageChange.Get(), other->GetComponent<ImageChange3>());
    ASSERT_EQ(trigger->targetTrans.size(), 1u);
    EXPECT_EQ(trigger->targetTrans[0].Get(), other->transform());
    s.brush->imageChange = s.painter;
    s.brush->ChangeImageTest();
    EXPECT_EQ(trigger->targetTrans[0].Get(), s.painter->transform());
}

}  // namespace
