// Photo framing: the value's scales and marks from the slider and from swipes, the "咔" count, an
// empty entry, and the captured "Photo.png".
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Png.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "services/framing/ScreenShotScale.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A scene for the framing component: a person, a background and two items with their marks under
// one canvas, plus the slider. The raw pointers belong to the scene inside `t` and are good only
// while it lives, so a test keeps the whole struct in scope as long as it uses them.
struct Frame {
    TestEngine t;
    ScreenShotScale* frame = nullptr;
    Transform* person = nullptr;
    Transform* bg = nullptr;
    Transform* hat = nullptr;
    Transform* sun = nullptr;
    Slider* slider = nullptr;

    Frame() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            Transform* root = canvas->transform();
            auto node = [&](const char* name, float x, float y) {
                Transform* n = GameObject::CreateUI(name, root)->transform();
                n->SetPosition({x, y, 0});
                return n;
            };
            person = node("Person", 0, 0);
            // z differs from x and y so that a scale written to all three axes would show.
            person->SetLocalScale({1, 1, 3});
            bg = node("Bg", 0, 0);
            hat = node("Hat", 0, 0);
            sun = node("Sun", 0, 0);
            slider = GameObject::CreateUI("Slider", root)->AddComponent<Slider>();
            frame = GameObject::CreateUI("Frame", root)->AddComponent<ScreenShotScale>();
            frame->peopleTrans = {Ref<Transform>(person)};
            frame->bgTrans = {Ref<Transform>(bg)};
            frame->item = hat;
            frame->itemPos1 = node("HatA", 0, 0);
            frame->itemPos2 = node("HatB", 10, 20);
            // Both pairs of marks lie 10 apart in x, from 0 to 10 and from -5 to 5, which lets the
            // same start + 10 * value check the hat and the sun.
            frame->ItemArray = {ScreenShotItemPos{sun, node("SunA", -5, 0), node("SunB", 5, 0)}};
            frame->scaleSlider = slider;
        });
        t.Step();
    }
};

TEST(ScreenShotScale, TheValueScalesThePeopleAndBackgroundsAndSlidesTheItems) {
    struct Row {
        float value, people, background;
    };
    Frame f;
    // The marks' positions in the canvas (the hat's mark B is 10 to the right of A, the sun's 10).
    const float hatA = f.frame->itemPos1->position().x;
    const float sunA = f.frame->ItemArray[0].PosA->position().x;
    // Both scales are linear in the value: at 0.5 people get 0.7 + 0.3 * 0.5 = 0.85 and
    // backgrounds 0.55 + 0.05 * 0.5 = 0.575. Going to 1 before 0.5 also shows that the scale left
    // by the last row plays no part.
    for (Row r : {Row{0, 0.7f, 0.55f}, Row{1, 1, 0.6f}, Row{0.5f, 0.85f, 0.575f}}) {
        SCOPED_TRACE(r.value);
        f.frame->ScaleValueChange(r.value);
        EXPECT_NEAR(f.person->localScale().x, r.people, 1e-5f);
        EXPECT_NEAR(f.person->localScale().y, r.people, 1e-5f);
        EXPECT_EQ(f.person->localScale().z, 3);  // z kept
        EXPECT_NEAR(f.bg->localScale().x, r.background, 1e-5f);
        EXPECT_NEAR(f.hat->position().x, hatA + 10 * r.value, 1e-3f);
        EXPECT_NEAR(f.sun->position().x, sunA + 10 * r.value, 1e-3f);
    }
    // The slider drives it, with one "咔".
    const size_t clicks = f.t.LogCount("play sound:咔");
    f.slider->SetValue(0.25f);
    EXPECT_EQ(f.t.LogCount("play sound:咔"), clicks + 1);
    EXPECT_NEAR(f.person->localScale().x, 0.775f, 1e-5f);
}

TEST(ScreenShotScale, SwipesMoveTheValueByTheirHeightAndAnEmptyEntryIsLogged) {
    struct Row {
        float swipe, value;
    };
    // A height of 500 is worth a full 1: 100 takes 0.5 to 0.7, while -400 would give -0.3 and 600
    // would give 1.7, so those two stop at the ends of the range.
    for (Row r : {Row{100, 0.7f}, Row{-400, 0}, Row{600, 1}}) {
        SCOPED_TRACE(r.swipe);
        Frame f;
        // The empty entry goes in front, so the loop has to get past it to reach the person.
        f.frame->peopleTrans.insert(f.frame->peopleTrans.begin(), Ref<Transform>());
        f.frame->scaleValue = 0.5f;
        const size_t clicks = f.t.LogCount("play sound:咔");
        f.frame->ScaleChange({0, r.swipe, 0});
        EXPECT_NEAR(f.frame->scaleValue, r.value, 1e-5f);
        EXPECT_EQ(f.t.LogCount("play sound:咔"), clicks + 2);  // the movement and the value
        EXPECT_TRUE(f.t.LogContains("item is null", LogLevel::Error));
        EXPECT_NEAR(f.person->localScale().x, 0.7f + 0.3f * r.value, 1e-5f);  // the others still scale
    }
}

TEST(ScreenShotScale, TheCaptureWritesPhotoPngAtTheScreenSize) {
    testsupport::TempFolder folder{"framing"};
    Paths::SetPersistentDataPath(folder.path().string());
    {
        Frame f;
        f.frame->CaptureScreenshot();
    }
    const auto png = Png::Load(folder.path() / "Photo.png");
    // Put back before the ASSERT, which leaves the test on failure and would keep later tests
    // pointed at this folder.
    Paths::SetPersistentDataPath("");
    ASSERT_TRUE(png) << png.error;
    EXPECT_EQ(png.texture->width(), 1920);
    EXPECT_EQ(png.texture->height(), 1080);
}

}  // namespace
