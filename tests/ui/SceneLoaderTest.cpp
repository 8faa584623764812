/*
 * Runs scene changes through MySceneLoader in a stepped test engine and checks fade timing, ad
 * events, scene loads and what happens when requests or loaders collide. Most tests build a
 * LoaderFixture, ask for a change through the static LoadScene, step the engine some simulated
 * seconds and then read the loader's public flags and the fixture's load counts. With a loading
 * scene, a change takes about 5 s: 1 s out, 1 s into the loading scene, at least 1 s there, 1 s
 * out and 1 s into the target, so runs of 6 s leave it finished.
 */
#include <gtest/gtest.h>

#include "engine/core/EventBus.h"
#include "engine/ui/Camera.h"
#include "foundation/timing/MySuperInvoke.h"
#include "content/SampleContent.h"
#include "services/MyADEvent.h"
#include "tests/ui/LoaderFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = TestEngine::kFrame;

// What the ad events saw when they were sent during a change.
struct AdMoment {
    std::string event;
    float time;
    std::string scene;
    bool fadingIn, fadingOut, loading;
    float fadeTime, alpha;
};

struct Sample {
    float time;
    std::string scene;
    // faderOn is the active state of the image's object and is kept apart from alpha, because a
    // fully clear image can still be switched on.
    bool fadingIn, fadingOut, loading, faderOn;
    float alpha;
};

// Records the loader's state after each step and at each ad event, so a test can compare times
// once the run is over. The listener captures this, so a Timeline must stay where it was built and
// not be copied or moved.
struct Timeline : LoaderFixture {
    std::vector<AdMoment> moments;
    std::vector<Sample> samples;

    Timeline() {
        EventBus::AddListener<MyADEvent>([this](const MyADEvent& e) {
            // Height updates are dropped so that moments can be checked by count and index against
            // the banner events.
            if (e.EventName == "UpdateHeight") return;
            // The loader is read inside the listener, which gives its state at the very moment of
            // sending and not at the end of the step.
            MySceneLoader* l = loader();
            moments.push_back({e.EventName, Time::unscaledTime(), scene(), l->FadingIn, l->FadingOut, l->Loading,
                               l->FadeTime, l->FadeImage->color().a});
        });
    }
    // Needs a loader to exist, since each sample reads through it; request a change first.
    void Run(float seconds) {
        // Measured in unscaled time, because at time scale zero the game time stands still and the
        // loop would not end.
        float end = Time::unscaledTime() + seconds;
        while (Time::unscaledTime() < end) {
            t.Step();
            MySceneLoader* l = loader();
            samples.push_back({Time::unscaledTime(), scene(), l->FadingIn, l->FadingOut, l->Loading,
                               l->FadeImage->gameObject()->activeSelf(), l->FadeImage->color().a});
        }
    }
    // Unscaled time of the first sample from `from` on that satisfies the test.
    template <class P>
    float FirstTime(P test, float from = 0) const {
        // Samples are stored in time order, so the first match is also the earliest.
        for (const Sample& s : samples)
            if (s.time >= from && test(s)) return s.time;
        // No sample has a negative time, so a state that was not seen makes the time comparisons
        // below fail instead of passing by chance.
        return -1;
    }
};

TEST(MySceneLoader, AChangeCompletesAtTimeScaleZeroWithItsFadesAndAdHooks) {
    Timeline f;
    f.AddAdManager(MyADManager::ADType::Google);
    // Set before the request, so a fade or wait that ran on scaled time would hang and the checks
    // after the run would fail.
    f.t.engine().SetTimeScale(0);
    float t0 = Time::unscaledTime();
    MySceneLoader::LoadScene("Map");
    ASSERT_NE(f.loader(), nullptr);  // made from the template
    EXPECT_TRUE(f.loader()->Loading);
    f.Run(6);

    // The ad manager is told at start, once the screen is covered and before "Loading" loads ...
    ASSERT_EQ(f.moments.size(), 2u);
    const AdMoment& start = f.moments[0];
    EXPECT_EQ(start.event, "HideBanner");
    EXPECT_EQ(start.scene, "Start");
    EXPECT_FLOAT_EQ(start.alpha, 1);
    EXPECT_NEAR(start.time - t0, 1, 2 * kFrame);
    // ... and at the end, in the target, as the last fade-in begins.
    const AdMoment& end = f.moments[1];
    EXPECT_EQ(end.event, "ShowBanner");
    EXPECT_EQ(end.scene, "Map");
    EXPECT_TRUE(end.fadingIn);
    EXPECT_FALSE(end.loading);
    EXPECT_FLOAT_EQ(end.fadeTime, 0);
    EXPECT_FLOAT_EQ(end.alpha, 1);
    auto& statics = f.calls().calls();
    ASSERT_EQ(statics.size(), 2u);
    EXPECT_EQ(statics[0].method, "HideBanner");
    EXPECT_EQ(statics[0].className, "com.vexta.androidplugin.ADManager");
    EXPECT_EQ(statics[1].method, "ShowBanner");

    // Loading scene fades in over 1 s; it stays at least 1 s; the fade-out starts no earlier than
    // 1 s after the target's load began (the end of that fade-in) and lasts 1 s.
    float loadingFrom = f.FirstTime([](const Sample& s) { return s.scene == "Loading"; });
    float loadingUntil = f.FirstTime([](const Sample& s) { return s.scene == "Map"; });
    // Half a frame of tolerance means the same frame: the event still saw "Start", and the sample
    // at the end of that step already shows "Loading".
    EXPECT_NEAR(loadingFrom, start.time, kFrame / 2);
    // This also requires the fade-in to be under way in the first "Loading" sample. Otherwise
    // fadedIn would equal loadingFrom and the 1 s check would fail.
    float fadedIn = f.FirstTime([](const Sample& s) { return !s.fadingIn && s.scene != "Start"; }, loadingFrom);
    EXPECT_NEAR(fadedIn - loadingFrom, 1, 2 * kFrame);
    EXPECT_GE(loadingUntil - loadingFrom, 1);
    // Searching from fadedIn skips the first fade-out, the one that covered "Start".
    float fadeOutFrom = f.FirstTime([](const Sample& s) { return s.fadingOut; }, fadedIn);
    // The small slack absorbs float rounding when two times are subtracted; the wait itself may
    // not be shorter than 1 s.
    EXPECT_GE(fadeOutFrom - fadedIn, 1 - 1e-4f);
    EXPECT_LT(fadeOutFrom - fadedIn, 1 + 2 * kFrame);
    EXPECT_NEAR(end.time - fadeOutFrom, 1, 2 * kFrame + 1e-5f);

    // The last fade-in ends 1 s later: fader off, loader idle.
    float clear = f.FirstTime([](const Sample& s) { return !s.faderOn; }, end.time);
    EXPECT_NEAR(clear - end.time, 1, 2 * kFrame);
    const Sample& last = f.samples.back();
    EXPECT_EQ(last.scene, "Map");
    EXPECT_FALSE(last.loading);
    EXPECT_FLOAT_EQ(last.alpha, 0);
    EXPECT_EQ(f.loads["Loading"], 1);
    EXPECT_EQ(f.loads["Map"], 1);
    EXPECT_FLOAT_EQ(f.loader()->Progress, 1);
}

// LoadScene cancels pending delayed calls before it decides whether to accept the request, so even
// an ignored request has that effect.
TEST(MySceneLoader, TwoRequestsInAFrameStartOneChangeAndBothCancelDelayedCalls) {
    LoaderFixture f;
    int ran = 0;
    MySuperInvoke::Run(0.5f, [&] { ++ran; });
    MySceneLoader::LoadScene("Map");
    // Scheduled after the first request, so only the second one can cancel it. Left alone, it
    // would run at 0.5 s, well inside the 6 s below.
    MySuperInvoke::Run(0.5f, [&] { ++ran; });
    MySceneLoader::LoadScene("Start");  // ignored, after cancelling
    f.t.Advance(6);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(f.scene(), "Map");
    EXPECT_EQ(f.loads["Loading"], 1);
    EXPECT_EQ(f.loads["Start"], 1);  // only the first load of the fixture
}

// Loading turns false when the last fade-in begins, not when it ends, so a new request is accepted
// while the picture is still clearing.
TEST(MySceneLoader, ARequestDuringTheLastFadeInIsAcceptedAndFadesOnFromTheShownColour) {
    LoaderFixture f;
    MySceneLoader::LoadScene("Map");
    while (!(f.scene() == "Map" && !f.loader()->Loading)) f.t.Step();
    // Half of the 1 s fade-in, so the alpha is near 0.5, clearly apart from both ends, and a jump
    // to either would show.
    f.t.Advance(0.5f);
    MySceneLoader* l = f.loader();
    ASSERT_TRUE(l->FadingIn);
    float shown = l->FadeImage->color().a;
    ASSERT_GT(shown, 0.3f);
    ASSERT_LT(shown, 0.7f);
    MySceneLoader::ReStart();
    EXPECT_TRUE(l->Loading);
    EXPECT_TRUE(l->FadingOut);
    EXPECT_NEAR(l->FadeImage->color().a, shown, 1e-5);  // no jump
    f.t.Step();
    // Alpha must climb from the shown value, which proves that the fade now runs towards covered.
    EXPECT_GT(l->FadeImage->color().a, shown);
    f.t.Advance(7);
    EXPECT_EQ(f.loads["Map"], 2);  // reloaded with the full transition
    EXPECT_EQ(f.loads["Loading"], 2);
    EXPECT_FALSE(l->Loading);
}

TEST(MySceneLoader, ANewerLoaderGivesWayDuringAChangeAndReplacesAnIdleOne) {
    LoaderFixture f;
    // "Map" carries its own loader, as a scene placing one would.
    f.t.engine().RegisterScene("MapWithLoader", [] {
        Instantiate(Resources::Load("MySceneLoader"))->name = "placed loader";
    });
    f.AddAdManager(MyADManager::ADType::Google);
    MySceneLoader::LoadScene("MapWithLoader");
    // The Ref turns false once its object is destroyed, which lets the test tell survival from
    // replacement without touching a dead pointer.
    Ref<MySceneLoader> running = f.loader();
    f.t.Advance(6);
    EXPECT_EQ(f.scene(), "MapWithLoader");
    EXPECT_TRUE(running);  // the running change was not cut off ...
    EXPECT_EQ(f.loader(), running.Get());
    EXPECT_FALSE(running->Loading);
    EXPECT_EQ(f.calls().StaticCallCount("ShowBanner"), 1u);  // ... and reached its end
    EXPECT_EQ(GameObject::Find("placed loader"), nullptr);

    // Loaded while no change runs, the placed loader replaces the stored one.
    SceneManager::LoadScene("MapWithLoader");
    f.t.StepFrames(2);
    EXPECT_FALSE(running);
    ASSERT_NE(f.loader(), nullptr);
    EXPECT_EQ(f.loader()->gameObject()->name, "placed loader");
    // The replacement must be able to carry a change itself, not merely be stored.
    MySceneLoader::LoadScene("Map");
    f.t.Advance(6);
    EXPECT_EQ(f.scene(), "Map");
}

TEST(MySceneLoader, SetUpChecksAndMissingPieces) {
    LoaderFixture f;
    // The false argument gives a template without its fade image, so the loader's own check has
    // something to report.
    f.t.engine().RegisterResource("NoImage", [] { return LoaderFixture::BuildLoaderTemplate(false); });
    Instantiate(Resources::Load("NoImage"));
    EXPECT_TRUE(f.t.LogContains("Fade Image is required!", LogLevel::Error));

    // Unknown targets are logged and start no change.
    MySceneLoader* l = MySceneLoader::Instance();
    // Destroying the loader makes the next request build a new one from the fixture's template, so
    // the checks below do not run on the copy without an image.
    DestroyImmediate(l->gameObject());
    MySceneLoader::LoadScene("Nowhere");
    EXPECT_TRUE(f.t.LogContains("no scene named Nowhere", LogLevel::Error));
    EXPECT_FALSE(f.loader()->Loading);
    // The overload taking a build index has its own lookup and message, and must likewise leave
    // the loader idle.
    MySceneLoader::LoadScene(7);
    EXPECT_TRUE(f.t.LogContains("no scene with build index 7", LogLevel::Error));
    EXPECT_FALSE(f.loader()->Loading);
}

TEST(MySceneLoader, WithoutTemplateNoSceneChanges) {
    // A bare TestEngine in place of LoaderFixture, so no loader template is registered and
    // LoadScene has nothing to build from.
    TestEngine t;
    t.engine().RegisterScene("A", [] {});
    t.engine().RegisterScene("B", [] {});
    t.engine().LoadSceneNow("A");
    int ran = 0;
    MySuperInvoke::Run(0.1f, [&] { ++ran; });
    MySceneLoader::LoadScene("B");
    t.Advance(5);
    EXPECT_TRUE(t.LogContains("no template", LogLevel::Error));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_EQ(ran, 0);  // cancelled all the same
}

TEST(MySceneLoader, APlacedLoaderFadesItsFirstSceneIn) {
    LoaderFixture f;
    // Placed by hand and not through LoadScene, so the fade-in comes from the loader's own start,
    // with no change requested.
    GameObject* copy = Instantiate(Resources::Load("MySceneLoader"));
    MySceneLoader* l = copy->GetComponent<MySceneLoader>();
    EXPECT_EQ(f.loader(), l);
    f.t.Step();  // its start
    EXPECT_TRUE(l->FadingIn);
    EXPECT_TRUE(l->FadeImage->gameObject()->activeSelf());
    // Just past the 1 s fade, so both the flag and the image's object must be off.
    f.t.Advance(1.05f);
    EXPECT_FALSE(l->FadingIn);
    EXPECT_FALSE(l->FadeImage->gameObject()->activeSelf());
}

// In VR mode the fade is drawn by a ScreenFadeControl on each camera instead of an image. Cameras
// that arrive with a new scene must get one, already covered, in that same frame, or the scene
// would flash before its fade-in.
TEST(MySceneLoader, InVRModeEveryCameraOfASceneArrivingUnderTheFadeIsCoveredAndFadesIn) {
    struct Row {
        const char* name;
        bool useLoadingScene;
        const char* watched;  // the scene whose cameras are checked from the frame it arrives
        size_t cameras;
    };
    const Row rows[] = {
        {"the loading scene's cameras", true, "VRLoading", 2},
        {"the target's camera, without a loading scene", false, "VRMap", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LoaderFixture f;
        Engine& e = f.t.engine();
        auto withCameras = [](int n) {
            // n is copied into the builder because the builder runs at scene load, after the outer
            // lambda has returned.
            return [n] {
                for (int i = 0; i < n; ++i) GameObject::Create("Camera " + std::to_string(i))->AddComponent<Camera>();
            };
        };
        e.RegisterScene("VRStart", withCameras(1));
        e.RegisterScene("VRLoading", withCameras(2));
        e.RegisterScene("VRMap", withCameras(1));
        // One material is shared by the fade controls, so its alpha tells the state of all the
        // watched cameras at once.
        auto material = std::make_shared<ScreenFadeMaterial>();
        // Uses the name the loader looks up, so this VR template is the one instantiated. It
        // captures the row and material by reference and must only be called within this pass of
        // the loop.
        e.RegisterResource("MySceneLoader", [&] {
            GameObject* root = GameObject::Create("MySceneLoader");
            auto* l = root->AddComponent<MySceneLoader>();
            l->VRMode = true;
            l->FadeMaterial = material;
            l->LoadingSceneName = "VRLoading";
            l->UseSceneForLoadingScreen = r.useLoadingScene;
            return root;
        });
        e.LoadSceneNow("VRStart");
        MySceneLoader::LoadScene("VRMap");
        MySceneLoader* l = f.loader();
        ASSERT_NE(l, nullptr);
        // The step limit turns a change that gets stuck into a failed check instead of an endless
        // loop.
        for (int i = 0; i < 600 && f.scene() != r.watched; ++i) f.t.Step();
        ASSERT_EQ(f.scene(), r.watched);

        auto steps = [] {
            std::vector<ScreenFadeControl*> out;
            // A camera without the component adds a null entry, so the size still counts cameras
            // and the gap is caught by the null checks.
            for (Camera* cam : FindObjectsOfType<Camera>()) out.push_back(cam->GetComponent<ScreenFadeControl>());
            return out;
        };
        auto allOn = [&] {
            for (ScreenFadeControl* fade : steps())
                if (!fade || !fade->enabled()) return false;
            return true;
        };
        ASSERT_EQ(steps().size(), r.cameras);
        for (ScreenFadeControl* fade : steps()) {
            ASSERT_NE(fade, nullptr);
            EXPECT_TRUE(fade->enabled());
            EXPECT_EQ(fade->fadeMaterial, material);
        }
        EXPECT_FLOAT_EQ(material->color.a, 1) << "covered in the frame the scene arrives";

        // The fade-in runs on these cameras down to clear, then switches their steps off.
        bool began = false, sawHalfWay = false;
        // began is needed because FadingIn may still be false when the scene has just arrived;
        // without it the loop could stop before the fade had started.
        for (int i = 0; i < 600 && !(began && !l->FadingIn); ++i) {
            f.t.Step();
            began |= l->FadingIn;
            float a = material->color.a;
            // Checked only in the middle band, where a missing or disabled control would leave
            // that camera uncovered while the others are still half dark.
            if (l->FadingIn && a > 0.3f && a < 0.7f) sawHalfWay = allOn();
        }
        EXPECT_TRUE(sawHalfWay);
        EXPECT_EQ(f.scene(), r.watched);
        EXPECT_FLOAT_EQ(material->color.a, 0);
        for (ScreenFadeControl* fade : steps()) EXPECT_FALSE(fade->enabled());
    }
}

TEST(MySceneLoader, AnUnknownLoadingSceneLeavesTheOldSceneAsTheScreenAndTheChangeGoesOn) {
    LoaderFixture f;
    // Creates the loader ahead of the request so that its loading scene name can be changed before
    // it is used.
    MySceneLoader* l = MySceneLoader::Instance();
    l->LoadingSceneName = "Nowhere";
    MySceneLoader::LoadScene("Map");
    f.t.Advance(6);
    EXPECT_TRUE(f.t.LogContains("Nowhere", LogLevel::Error));
    EXPECT_EQ(f.scene(), "Map");
    EXPECT_FALSE(l->Loading);
    EXPECT_EQ(f.loads["Loading"], 0);
}

}  // namespace

namespace {

// Uses the registered sample content instead of the fixture's template, so it checks that the two
// parts fit together in practice.
TEST(SampleContent, ItsLoaderTemplateAndLoadingSceneCarryAChange) {
    engine::TestEngine t;
    content::RegisterSampleContent();
    t.engine().RegisterScene("Map", [] { engine::GameObject::Create("map"); });
    t.engine().LoadSceneNow("Start");
    MySceneLoader::LoadScene("Map");
    bool sawLoading = false;
    for (int i = 0; i < 6 * 60; ++i) {
        t.Step();
        // Looked at after each step, because "Loading" is only active in the middle of the change
        // and is gone by the end.
        sawLoading |= engine::SceneManager::GetActiveScene().name == "Loading";
    }
    EXPECT_TRUE(sawLoading);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Map");
    ASSERT_NE(MySceneLoader::SceneLoaderInstance.Get(), nullptr);
    EXPECT_FALSE(MySceneLoader::SceneLoaderInstance->Loading);
    EXPECT_FALSE(t.LogContains("", engine::LogLevel::Error));
}

}  // namespace
