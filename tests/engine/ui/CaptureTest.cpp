#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "UiTestSupport.h"
#include "engine/io/Png.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace uitest;

namespace {

// A 64 x 48 screen whose canvas units are pixels; the canvas centre is (32, 24).
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(64, 48);
        t.Build([&] { root = MakeCanvas("Canvas", {64, 48}); });
    }
    Color32 At(const Texture2D& tex, int x, int y) { return tex.GetPixel32(x, y); }
    TestEngine t;
    GameObject* root = nullptr;
};

TEST_F(CaptureTest, ImagesDrawInOrderWithTintGroupAlphaAndNearestSampling) {
    MakeImage("Red", root->transform(), {-8, 0}, {32, 32}, Color::red());
    Image* blue = MakeImage("Blue", root->transform(), {8, 0}, {32, 32}, Color::blue());
    blue->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // A 2 x 2 sprite (bottom-left white, bottom-right green, top row black) over 16 x 16 pixels,
    // tinted half grey.
    auto tex = std::make_shared<Texture2D>(2, 2, Color32{0, 0, 0, 255});
    tex->SetPixel32(0, 0, {255, 255, 255, 255});
    tex->SetPixel32(1, 0, {0, 255, 0, 255});
    Image* pic = MakeImage("Pic", root->transform(), {-20, 12}, {16, 16}, {0.5f, 0.5f, 0.5f, 1});
    pic->SetSprite(Sprite::Create(tex, {0, 0, 2, 2}));

    auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    ASSERT_EQ(shot->width(), 64);
    ASSERT_EQ(shot->height(), 48);
    EXPECT_EQ(At(*shot, 1, 1), (Color32{0, 0, 0, 255}));       // background
    EXPECT_EQ(At(*shot, 10, 24), (Color32{255, 0, 0, 255}));   // red only
    EXPECT_EQ(At(*shot, 32, 24), (Color32{128, 0, 128, 255}));  // half blue over red
    EXPECT_EQ(At(*shot, 52, 24), (Color32{0, 0, 128, 255}));   // half blue over black
    // Pic covers x 4..19, y 28..43: quadrants of the sprite, tinted.
    EXPECT_EQ(At(*shot, 5, 29), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(At(*shot, 18, 29), (Color32{0, 128, 0, 255}));
    EXPECT_EQ(At(*shot, 5, 42), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 3, 29), (Color32{0, 0, 0, 255}));  // just outside
}

TEST_F(CaptureTest, FilledRawAndTextElementsAndSortingOrder) {
    Image* bar = MakeImage("Bar", root->transform(), {0, -16}, {40, 8}, Color::green());
    bar->SetType(Image::ImageType::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);

    GameObject* rawObj = GameObject::CreateUI("Raw", root->transform());
    static_cast<RectTransform*>(rawObj->transform())->SetSizeDelta({8, 8});
    auto* raw = rawObj->AddComponent<RawImage>();
    auto tex = std::make_shared<Texture2D>(4, 1, Color32{255, 0, 0, 255});
    tex->SetPixel32(3, 0, {0, 0, 255, 255});
    raw->SetTexture(tex);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});  // the right half: red then blue

    GameObject* textObj = GameObject::CreateUI("Label", root->transform());
    static_cast<RectTransform*>(textObj->transform())->SetAnchoredPosition({0, 16});
    static_cast<RectTransform*>(textObj->transform())->SetSizeDelta({40, 10});
    auto* text = textObj->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("a b");
    text->SetColor(Color::white());

    auto shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(At(*shot, 13, 8), (Color32{0, 255, 0, 255}));  // left half of the bar
    EXPECT_EQ(At(*shot, 40, 8), (Color32{0, 0, 0, 255}));    // unfilled half
    EXPECT_EQ(At(*shot, 29, 24), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 34, 24), (Color32{0, 0, 255, 255}));
    // Text box of "a" in the first 5-pixel cell from x 12; the space leaves its cell empty.
    EXPECT_EQ(At(*shot, 14, 40), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(At(*shot, 19, 40), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(*shot, 24, 40), (Color32{255, 255, 255, 255}));

    // A canvas with a higher order draws over everything of the first.
    GameObject* top = MakeCanvas("Top", {64, 48}, 0, 3);
    MakeImage("Cover", top->transform(), {0, 0}, {64, 48}, Color::yellow());
    shot = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(At(*shot, 29, 24), Color32::From(Color::yellow()));
}

TEST_F(CaptureTest, CameraCanvasLooksLikeTheOverlayOne) {
    MakeImage("Red", root->transform(), {-8, 4}, {20, 12}, Color::red());
    auto overlay = ScreenCapture::CaptureScreenshotAsTexture(Color::black());

    GameObject* camObj = GameObject::Create("Cam");
    camObj->transform()->SetPosition({5, -3, -10});
    auto* cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(2.4f);
    auto* canvas = root->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    auto viaCamera = ScreenCapture::CaptureScreenshotAsTexture(Color::black());
    EXPECT_EQ(overlay->Pixels(), viaCamera->Pixels());
}

TEST_F(CaptureTest, SavesAPngAndRefusesUnsafeNames) {
    MakeImage("Red", root->transform(), {0, 0}, {10, 10}, Color::red());
    auto dir = std::filesystem::temp_directory_path() / ("ui_capture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "Photo.png";
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(file.string()));
    auto loaded = Png::Load(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.texture->Pixels(), ScreenCapture::CaptureScreenshotAsTexture()->Pixels());
    std::filesystem::remove_all(dir);

    EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../outside.png"));
    EXPECT_TRUE(t.LogContains("Screen capture", LogLevel::Error));
}

}  // namespace
