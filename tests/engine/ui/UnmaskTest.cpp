// Holes cut into an overlay graphic: no pointer hits and no drawing inside the hole, the overlay as
// ever outside it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Texture.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Unmask.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// An overlay canvas of 1920 x 1080 (a canvas unit is a pixel): a blue background, a red full-screen
// overlay above it and a 200 x 200 hole in the middle of the screen cutting the overlay.
struct HoleScene {
    TestEngine t;
    Image *background = nullptr, *overlay = nullptr;
    Unmask* hole = nullptr;

    HoleScene() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* canvas = MakeCanvas();
            background = MakeImage("Background", canvas->transform(), {0, 0}, {1920, 1080}, {0, 0, 1, 1});
            overlay = MakeImage("Overlay", canvas->transform(), {0, 0}, {1920, 1080}, {1, 0, 0, 1});
            GameObject* h = GameObject::CreateUI("Hole", overlay->transform());
            static_cast<RectTransform*>(h->transform())->SetSizeDelta({200, 200});
            hole = h->AddComponent<Unmask>();
            hole->overlay = overlay;
        });
        t.Step();
    }
    GameObject* Top(Vector2 p) {
        RaycastResult r;
        return EventSystem::current().RaycastTop(p, r) ? r.gameObject.Get() : nullptr;
    }
};

TEST(Unmask, PressesInsideTheHoleReachWhatLiesBelow) {
    HoleScene s;
    EXPECT_EQ(s.Top({960, 540}), s.background->gameObject());
    EXPECT_EQ(s.Top({1055, 635}), s.background->gameObject());  // just inside the corner
    EXPECT_EQ(s.Top({1065, 540}), s.overlay->gameObject());
    EXPECT_EQ(s.Top({100, 100}), s.overlay->gameObject());
    // A scaled hole cuts a scaled rectangle.
    s.hole->transform()->SetLocalScale({3, 3, 1});
    EXPECT_EQ(s.Top({1200, 540}), s.background->gameObject());
    // A disabled or inactive hole cuts nothing; nor one whose overlay is another graphic.
    s.hole->SetEnabled(false);
    EXPECT_EQ(s.Top({960, 540}), s.overlay->gameObject());
    s.hole->SetEnabled(true);
    s.hole->gameObject()->SetActive(false);
    EXPECT_EQ(s.Top({960, 540}), s.overlay->gameObject());
    s.hole->gameObject()->SetActive(true);
    s.hole->overlay = s.background;
    EXPECT_EQ(s.Top({960, 540}), s.overlay->gameObject());
}

TEST(Unmask, AHoleWithASpriteCutsOnlyItsOpaquePart) {
    HoleScene s;
    // Left half transparent, right half opaque.
    auto texture = std::make_shared<Texture2D>(2, 1, Color32{255, 255, 255, 0});
    texture->SetPixel32(1, 0, {255, 255, 255, 255});
    texture->Apply();
    auto* shape = s.hole->gameObject()->AddComponent<Image>();
    shape->SetSprite(Sprite::Create(texture, {0, 0, 2, 1}));
    shape->SetColor(Color::clear());
    shape->SetRaycastTarget(false);
    EXPECT_EQ(s.Top({900, 540}), s.overlay->gameObject());
    EXPECT_EQ(s.Top({1020, 540}), s.background->gameObject());
}

TEST(Unmask, CapturesLeaveTheOverlayUndrawnInsideTheHole) {
    HoleScene s;
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(960, 540), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel32(861, 441), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel32(1061, 540), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(10, 10), (Color32{255, 0, 0, 255}));
    // Graphics drawn after the overlay are drawn inside the hole as ever.
    s.t.Build([&] { MakeImage("Badge", s.overlay->transform()->parent(), {0, 0}, {20, 20}, {0, 1, 0, 1}); });
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(960, 540), (Color32{0, 255, 0, 255}));
    s.hole->SetEnabled(false);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(940, 540), (Color32{255, 0, 0, 255}));
}

}  // namespace
