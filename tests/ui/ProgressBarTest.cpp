/*
 * Runs the progress bars, the slider helper and the slider guide on a simulated clock and checks
 * their values while they are moving and after they stop. One fixture drives a Slider through a
 * bar with a fading view and particles; the other drives a filled image with a head that travels
 * between two points under a camera canvas. A bar is shown first, then its value is tweened, and
 * hiding it has to end that tween. Values are sampled partway through a tween, where a jump or a
 * missed stop would be seen.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "ui/moves/UIMovePath.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/progress/ProgressBarDisplay.h"
#include "ui/progress/SliderFiller.h"
#include "ui/progress/SliderGuideCtrl.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Compares each axis on its own, so a failure tells which coordinate is off, with the label naming
// the step.
void ExpectNear(Vector3 got, Vector3 want, float eps, const char* what) {
    EXPECT_NEAR(got.x, want.x, eps) << what;
    EXPECT_NEAR(got.y, want.y, eps) << what;
    EXPECT_NEAR(got.z, want.z, eps) << what;
}

struct BarScene {
    TestEngine t;
    ProgressBar* bar = nullptr;
    Slider* slider = nullptr;
    ParticleSystem* sparks = nullptr;
    ViewItemDisplay* view = nullptr;

    BarScene() {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("bar");
            bar = g->AddComponent<ProgressBar>();  // first: it collects the particles before the view hides them
            // Set during the build, so that the bar registers itself as the shared Instance. A bar
            // without this flag leaves Instance alone.
            bar->IsInstance = true;
            view = g->AddComponent<ViewItemDisplay>();
            view->displayAnimType = DisplayAnimType::Fade;
            slider = GameObject::CreateUI("slider", g->transform())->AddComponent<Slider>();
            bar->slider = slider;
            sparks = GameObject::Create("sparks", g->transform())->AddComponent<ParticleSystem>();
        });
        t.Step();
    }
};

TEST(ProgressBar, ShowUpdateAndHide) {
    BarScene s;
    EXPECT_EQ(ProgressBar::Instance.Get(), s.bar);
    ASSERT_EQ(s.bar->particleSystems.size(), 1u);
    // Starts from a value other than 0, so that the reset made by ShowWithZero can be seen.
    s.slider->SetValue(0.7f);
    s.bar->ShowWithZero();
    EXPECT_EQ(s.slider->value(), 0);
    EXPECT_TRUE(s.bar->isShowing);
    EXPECT_TRUE(s.view->isShowing());
    EXPECT_TRUE(s.sparks->isPlaying());

    // A linear tween over its duration.
    s.bar->UpdateValue(0.5f, 0.2f);
    s.t.Advance(0.1f);
    EXPECT_NEAR(s.slider->value(), 0.25f, 0.01f);
    s.t.Advance(0.12f);
    EXPECT_EQ(s.slider->value(), 0.5f);

    // Showing already: back to 0 without a second show.
    EXPECT_FALSE(s.bar->Show());
    s.bar->ShowWithZero();
    EXPECT_EQ(s.slider->value(), 0);
    EXPECT_TRUE(s.bar->isShowing);

    // Stop leaves the value where it is.
    s.bar->UpdateValue(1, 1);
    s.t.Advance(0.5f);
    s.bar->Stop();
    float at = s.slider->value();
    s.t.Advance(1);
    EXPECT_EQ(s.slider->value(), at);

    // Hide stops the running value tween, the view and the particles.
    s.bar->UpdateValue(0, 1);
    s.t.Step();
    s.bar->Hide(false);
    at = s.slider->value();
    // Longer than the one second tween, so a tween that had survived Hide would have brought the
    // value down to 0 by now. It also leaves the view time to finish fading out.
    s.t.Advance(1.6f);
    EXPECT_EQ(s.slider->value(), at);
    EXPECT_FALSE(s.bar->isShowing);
    EXPECT_FALSE(s.view->isShowing());
    EXPECT_FALSE(s.sparks->isPlaying());
    EXPECT_FALSE(s.sparks->gameObject()->activeSelf());
    // Hidden already: only the value tween is stopped.
    s.bar->UpdateValue(1, 1);
    s.t.Step();
    s.bar->Hide(true);
    at = s.slider->value();
    s.t.Advance(0.5f);
    EXPECT_EQ(s.slider->value(), at);
}

TEST(ProgressBar, TimedShowFillsThenHides) {
    BarScene s;
    // The time given is the filling time: the value runs from 0 to 1 in two seconds and the bar
    // then hides itself. It is checked at 1 second for the half, at 1.95 while still showing and
    // at 2.05 when hidden.
    s.bar->Show(2.0f);
    EXPECT_TRUE(s.bar->isShowing);
    s.t.Advance(1.0f);
    EXPECT_NEAR(s.slider->value(), 0.5f, 0.02f);
    s.t.Advance(0.95f);
    EXPECT_TRUE(s.bar->isShowing);
    s.t.Advance(0.1f);
    EXPECT_FALSE(s.bar->isShowing);
    // Hiding does not reset the value, so the slider still stands at its full end.
    EXPECT_NEAR(s.slider->value(), 1, 0.01f);

    // A later registered bar takes Instance; a destroyed one counts as none.
    GameObject::Create("unregistered")->AddComponent<ProgressBar>();
    EXPECT_EQ(ProgressBar::Instance.Get(), s.bar);  // IsInstance is off
    GameObject* other = nullptr;
    ProgressBar* second = nullptr;
    s.t.Build([&] {
        other = GameObject::Create("other");
        second = other->AddComponent<ProgressBar>();
        second->IsInstance = true;
    });
    EXPECT_EQ(ProgressBar::Instance.Get(), second);
    // The first bar is still alive at this point, yet Instance becomes empty: destroying the
    // registered bar does not hand the role back to an earlier one.
    DestroyImmediate(other);
    EXPECT_FALSE(ProgressBar::Instance);
}

// A bar on a camera canvas of 0.01 world units per canvas unit, the head's points 600 canvas units
// apart.
struct Bar2Scene {
    // Declared first because the constructor builds the scene through it; the pointers below refer
    // to objects in that scene.
    TestEngine t;
    ProgressBar2* bar = nullptr;
    Image* fill = nullptr;
    Transform *head = nullptr, *start = nullptr, *end = nullptr;
    int changes = 0;

    // Without a head the two end points are still assigned, so headImg is the one reference left
    // empty.
    explicit Bar2Scene(bool withHead = true) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            // The camera stands away from the origin, so canvas positions and world positions
            // differ by more than scale, and mixing them up would be noticed.
            cam->transform()->SetPosition({5, 3, -10});
            Camera* camera = cam->AddComponent<Camera>();
            // An orthographic size is half the visible height: 2 x 5.4 = 10.8 world units over
            // 1080 canvas units gives the scale of 0.01.
            camera->SetOrthographicSize(5.4f);
            GameObject* canvas = GameObject::CreateUI("canvas");
            Canvas* c = canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            c->SetRenderMode(RenderMode::ScreenSpaceCamera);
            c->SetWorldCamera(camera);
            GameObject* g = GameObject::CreateUI("bar2", canvas->transform());
            g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
            bar = g->AddComponent<ProgressBar2>();
            GameObject* pic = GameObject::CreateUI("fill", g->transform());
            fill = pic->AddComponent<Image>();
            fill->SetType(Image::ImageType::Filled);
            auto* display = pic->AddComponent<ProgressBarDisplay>();
            display->fill = fill;
            bar->display = display;
            start = GameObject::CreateUI("start", g->transform())->transform();
            // In world units the two points are 6 apart in x and 0.2 in y. The small rise shows
            // whether the head follows both axes.
            start->SetLocalPosition({-300, 0, 0});
            end = GameObject::CreateUI("end", g->transform())->transform();
            end->SetLocalPosition({300, 20, 0});
            bar->headImgStartPos = start;
            bar->headImgEndPos = end;
            if (withHead) {
                head = GameObject::CreateUI("head", g->transform())->transform();
                bar->headImg = head;
            }
        });
        // The listener captures this, so the scene has to stay where it was constructed and must
        // not be copied or moved.
        bar->valueChangeEvent.AddListener([this] { ++changes; });
        t.Step();
        // Brings the canvas layout up to date before the tests read world positions, which depend
        // on the canvas scale.
        Canvas::ForceUpdateCanvases();
    }
};

TEST(ProgressBar2, HeadLandsOnItsPointsUnderAScaledCanvas) {
    Bar2Scene s;
    EXPECT_NEAR(s.head->lossyScale().x, 0.01f, 1e-6f);
    s.bar->ShowWithZero();
    ExpectNear(s.head->position(), s.start->position(), 1e-4f, "after ShowWithZero");
    EXPECT_EQ(s.fill->fillAmount(), 0);
    // Read once, before the head starts to move, as the fixed ends that the expected positions are
    // worked out from.
    const Vector3 S = s.start->position(), E = s.end->position();
    struct Case {
        float value;
        Vector3 want;
    };
    // Goes to the middle, to the end and then all the way back, so that both directions are
    // covered. Each tween takes 0.2 seconds and is checked at 0.25, once it has finished.
    for (Case c : {Case{0.5f, (S + E) * 0.5f}, Case{1, E}, Case{0, S}}) {
        s.bar->UpdateValue(c.value, 0.2f);
        s.t.Advance(0.25f);
        ExpectNear(s.head->position(), c.want, 1e-3f, "head");
        EXPECT_NEAR(s.fill->fillAmount(), c.value, 1e-4f);
    }
    // The head is a child of the end point even when it stands at the start, so its local position
    // is relative to the end and not to the bar.
    EXPECT_EQ(s.head->parent(), s.end);

    // Halfway through a 0.2 s update the fill is halfway (linear).
    s.bar->UpdateValue(1, 0.2f);
    s.t.Advance(0.1f);
    EXPECT_NEAR(s.fill->fillAmount(), 0.5f, 0.05f);
}

TEST(ProgressBar2, ShowWithZeroOnAShowingBarAndHide) {
    Bar2Scene s;
    s.bar->ShowWithZero();
    // A duration of 0 sets the value at once, without waiting for a frame.
    s.bar->UpdateValue(0.6f, 0);
    EXPECT_NEAR(s.fill->fillAmount(), 0.6f, 1e-6f);
    s.t.Step();
    // Showing: the head goes back to the start, the fill stays.
    s.bar->ShowWithZero();
    ExpectNear(s.head->position(), s.start->position(), 1e-4f, "head back at the start");
    EXPECT_NEAR(s.fill->fillAmount(), 0.6f, 1e-6f);

    // Hide stops the fill where it is.
    s.bar->UpdateValue(0, 1);
    s.t.Advance(0.3f);
    s.bar->Hide(false);
    float at = s.fill->fillAmount();
    s.t.Advance(1);
    EXPECT_EQ(s.fill->fillAmount(), at);
    EXPECT_FALSE(s.bar->isShowing);
}

TEST(ProgressBar2, ChangeEventAtMostOnceEachHalfSecond) {
    Bar2Scene s;
    s.bar->ShowWithZero();
    // The first call raises the event and the next two fall within half a second of it, so they
    // change the value without raising it again.
    for (int i = 0; i < 3; ++i) {
        s.bar->UpdateValue(0.1f * (i + 1), 0.2f);
        s.t.Advance(0.2f);
    }
    EXPECT_EQ(s.changes, 1);  // calls at 0, 0.2 and 0.4 s
    s.t.Advance(0.2f);
    s.bar->UpdateValue(0.5f, 0.2f);  // 0.8 s: more than 0.5 s after the last raise
    EXPECT_EQ(s.changes, 2);
}

TEST(ProgressBar2, WithoutAHeadOnlyFills) {
    Bar2Scene s(false);
    s.bar->ShowWithZero();
    s.bar->UpdateValue(0.5f, 0.2f);
    // The same call as with a head: the missing reference must not keep the fill from reaching
    // 0.5.
    s.t.Advance(0.25f);
    EXPECT_NEAR(s.fill->fillAmount(), 0.5f, 1e-4f);
    EXPECT_FALSE(s.t.LogContains("", LogLevel::Warning));
}

TEST(SliderFiller, HidesTheFillAtOrBelowItsThreshold) {
    TestEngine t;
    Slider* slider = nullptr;
    GameObject* fill = nullptr;
    SliderFiller* filler = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("slider");
        slider = g->AddComponent<Slider>();
        fill = GameObject::CreateUI("fill", g->transform());
        // The object that gets hidden is the slider's fill rectangle, which the filler takes from
        // the Slider beside it.
        slider->fillRect = static_cast<RectTransform*>(fill->transform());
        filler = g->AddComponent<SliderFiller>();
        filler->threshold = 0.05f;
    });
    EXPECT_FALSE(fill->activeSelf());  // when first enabled: 0.012 is not above 0.05
    t.Step();
    EXPECT_FALSE(fill->activeSelf());  // the slider stands at 0
    struct Case {
        float value;
        bool shown;
    };
    // The value exactly on the threshold stays hidden and 0.06 is shown. The last value drops
    // below again, to check that a fill already shown is hidden once more.
    for (Case c : {Case{0.05f, false}, Case{0.06f, true}, Case{0.3f, true}, Case{0.01f, false}}) {
        slider->SetValue(c.value);
        t.Step();
        EXPECT_EQ(fill->activeSelf(), c.shown) << c.value;
    }
}

TEST(SliderGuideCtrl, ShowsItsViewAndStartsTheHandLater) {
    TestEngine t;
    SliderGuideCtrl* guide = nullptr;
    UIMovePath* path = nullptr;
    GameObject* hand = nullptr;
    ViewItemDisplay* view = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("sliderGuide");
        view = g->AddComponent<ViewItemDisplay>();
        view->displayAnimType = DisplayAnimType::Fade;
        guide = g->AddComponent<SliderGuideCtrl>();
        // The hand begins at the origin, away from both path points, so the jump onto the first
        // point at x = 1 can be told from standing still.
        hand = GameObject::Create("hand", g->transform());
        GameObject* a = GameObject::Create("a", g->transform());
        GameObject* b = GameObject::Create("b", g->transform());
        a->transform()->SetPosition({1, 0, 0});
        b->transform()->SetPosition({3, 0, 0});
        path = hand->AddComponent<UIMovePath>();
        path->posArray = {a->transform(), b->transform()};
        // One duration for the one leg between two points: from x = 1 to x = 3 in a second.
        path->timeArray = {1};
        guide->movePath = path;
    });
    t.Step();
    EXPECT_TRUE(view->isShowing());
    // The hand is still at rest at about 0.75 seconds and moving by 0.85, so the start delay ends
    // in between. It can have moved for at most 0.1 seconds by the second check, about 0.2 units
    // at an even pace, which is why x stays below 1.3.
    t.Advance(0.75f);
    EXPECT_EQ(hand->transform()->position(), (Vector3{0, 0, 0}));
    t.Advance(0.1f);
    EXPECT_GE(hand->transform()->position().x, 1);  // jumped onto its first point, moving on
    EXPECT_LT(hand->transform()->position().x, 1.3f);
    t.Advance(0.5f);
    guide->Hide();
    // Read right after Hide, partway along the leg. The extra second below would carry the hand to
    // x = 3 if the path were still running.
    Vector3 at = hand->transform()->position();
    EXPECT_GT(at.x, 1);
    EXPECT_LT(at.x, 3);
    t.Advance(1);
    EXPECT_EQ(hand->transform()->position(), at);
    EXPECT_FALSE(view->isShowing());

    int finished = 0;
    guide->finEvent.AddListener([&] { ++finished; });
    // Finish raises the event even though the guide has been hidden already.
    guide->Finish();
    EXPECT_EQ(finished, 1);
}

}  // namespace
