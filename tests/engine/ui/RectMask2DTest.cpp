// The rectangular clip of list viewports: graphics under it take presses and are drawn only inside
// its rectangle.
#include <gtest/gtest.h>

#include "engine/io/Texture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScreenCapture.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// A blue full-screen background and a 400 x 400 masked viewport in the middle (screen y 340..740)
// holding a red 200 x 200 entry half scrolled out of its top (screen y 640..840).
struct ClipScene {
    TestEngine t;
    Image *background = nullptr, *entry = nullptr;
    RectMask2D* mask = nullptr;

    ClipScene() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* canvas = MakeCanvas();
            background = MakeImage("Background", canvas->transform(), {0, 0}, {1920, 1080}, {0, 0, 1, 1});
            GameObject* view = GameObject::CreateUI("Viewport", canvas->transform());
            static_cast<RectTransform*>(view->transform())->SetSizeDelta({400, 400});
            mask = view->AddComponent<RectMask2D>();
            GameObject* content = GameObject::CreateUI("Content", view->transform());
            entry = MakeImage("Entry", content->transform(), {0, 200}, {200, 200}, {1, 0, 0, 1});
        });
        t.Step();
    }
    GameObject* Top(Vector2 p) {
        RaycastResult r;
        return EventSystem::current().RaycastTop(p, r) ? r.gameObject.Get() : nullptr;
    }
};

}  // namespace

TEST(RectMask2D, APressOnTheClippedPartOfAnEntryReachesWhatLiesUnder) {
    ClipScene s;
    EXPECT_EQ(s.Top({960, 700}), s.entry->gameObject());       // inside the viewport
    EXPECT_EQ(s.Top({960, 780}), s.background->gameObject());  // scrolled out of it
    s.mask->SetEnabled(false);  // a disabled mask clips nothing
    EXPECT_EQ(s.Top({960, 780}), s.entry->gameObject());
}

TEST(RectMask2D, CapturesDrawTheEntryOnlyInsideTheMask) {
    ClipScene s;
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->GetPixel32(960, 700), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(960, 739), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(shot->GetPixel32(960, 741), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel32(960, 800), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(shot->GetPixel32(10, 10), (Color32{0, 0, 255, 255}));  // the unmasked background as ever
}
