/*
 * Checks how the player leaves or reloads a scene: the back key, the exit dialogs, the scene
 * buttons, the full screen button and the run manager that outlives a scene. Input is simulated,
 * and the outcome is read from the current scene, the count of loads for each scene, the recorded
 * platform calls and the log. The loader fixture supplies the scenes and the loader, and the
 * helpers here add a back key or a dialog to the current scene. Objects added that way go with
 * their scene, so a test that changes scenes has to add them again.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "foundation/timing/MySuperInvoke.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "tests/ui/LoaderFixture.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/scenes/FullScreenNextBtn.h"
#include "ui/scenes/ReloadScene.h"
#include "ui/scenes/SceneChangeCtrl.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Stands for a view's show/hide component: counts "Show".
class ShowCounter : public Behaviour {
    ENGINE_COMPONENT(ShowCounter, Behaviour)
public:
    int shows = 0;
    void Show() { ++shows; }
    static void Reflect(TypeBuilder<ShowCounter>& t) { t.Method("Show", &ShowCounter::Show); }
};

// The action type is set during the build, so it is in place when the component first runs.
BackBtnAction* AddBackKey(LoaderFixture& f, BackActionType type) {
    BackBtnAction* b = nullptr;
    f.t.Build([&] {
        b = GameObject::Create("BackKey")->AddComponent<BackBtnAction>();
        b->backActionType = type;
    });
    return b;
}

// Works for both dialog classes because each has a BGView and a scaleView to fill. The views are
// returned in that order, background first. The extra template keyword is needed since the type of
// d depends on the parameter.
template <class Dialog>
std::pair<ViewItemDisplay*, ViewItemDisplay*> AddDialog(LoaderFixture& f) {
    ViewItemDisplay* bg = nullptr;
    ViewItemDisplay* panel = nullptr;
    f.t.Build([&] {
        auto* d = GameObject::CreateUI("ExitDialog")->AddComponent<Dialog>();
        bg = GameObject::CreateUI("BG", d->transform())->template AddComponent<ViewItemDisplay>();
        panel = GameObject::CreateUI("Panel", d->transform())->template AddComponent<ViewItemDisplay>();
        d->BGView = bg;
        d->scaleView = panel;
    });
    return {bg, panel};
}

TEST(BackKey, LoadsTheSceneOfItsSetting) {
    struct Row {
        BackActionType type;
        const char* target;
    };
    for (Row r : {Row{BackActionType::BackToMap, "Map"}, Row{BackActionType::BackToStart, "Start"}}) {
        LoaderFixture f;
        f.t.engine().LoadSceneNow("Loading");  // somewhere else than either target
        AddBackKey(f, r.type);
        f.t.KeyPress("Escape");
        ASSERT_NE(f.loader(), nullptr);
        // The load has begun but not finished when the key is handled; the six seconds below let
        // it run to its end.
        EXPECT_TRUE(f.loader()->Loading);
        f.t.Advance(6);
        EXPECT_EQ(f.scene(), r.target);
        EXPECT_EQ(f.calls().StaticCallCount("ShowCommon"), 0u);
    }
}

TEST(BackKey, PlainChannelsAndNoAdManagerCallTheAndroidSide) {
    // Google, Tencent and "All" take the same path; so does a scene set without an ad manager.
    for (int channel : {0, 1, -1, 99}) {
        LoaderFixture f;
        if (channel != 99) f.AddAdManager(static_cast<MyADManager::ADType>(channel));
        AddBackKey(f, BackActionType::ExitGame);
        f.t.KeyPress("Escape");
        // The first press in a run asks for ShowCommon and each later one for ShowExit. Three
        // presses, the last after a scene change, therefore end at one and two calls.
        EXPECT_EQ(f.calls().StaticCallCount("ShowCommon"), 1u) << channel;
        EXPECT_TRUE(f.t.LogContains("Vexta ShowCommon"));
        f.t.KeyPress("Escape");
        f.t.engine().LoadSceneNow("Map");  // the flag is run-wide, not per scene
        // The first back key was lost with its scene, so the new scene needs its own.
        AddBackKey(f, BackActionType::ExitGame);
        f.t.KeyPress("Escape");
        EXPECT_EQ(f.calls().StaticCallCount("ShowCommon"), 1u);
        EXPECT_EQ(f.calls().StaticCallCount("ShowExit"), 2u);
        EXPECT_TRUE(f.t.LogContains("Vexta ShowExit"));
        for (const PlatformCall& c : f.calls().CallsOf(PlatformCall::Kind::Static))
            EXPECT_EQ(c.className, "com.vexta.androidplugin.ADManager");
    }
}

TEST(BackKey, HonorChannelsOpenTheirExitDialogUnlessPaused) {
    for (auto channel : {MyADManager::ADType::Honor, MyADManager::ADType::HonorHaiWai}) {
        LoaderFixture f;
        f.AddAdManager(channel);
        // The channel decides which dialog type opens, so the matching one is built here and its
        // two views are kept for the checks.
        auto views = channel == MyADManager::ADType::Honor ? AddDialog<ExitWithRecommendedGame>(f)
                                                            : AddDialog<ExitWithRecommendedGame_HonorOverseas>(f);
        BackBtnAction* back = AddBackKey(f, BackActionType::ExitGame);
        // A time scale of 0.1 or less counts as paused, and Exit then does nothing. The limit
        // itself is among the values, and 0.11 below is just above it.
        for (float paused : {0.1f, 0.05f, 0.0f}) {
            f.t.engine().SetTimeScale(paused);
            back->Exit();
        }
        EXPECT_FALSE(views.first->isShowing());
        EXPECT_EQ(f.calls().StaticCallCount("HideBanner"), 0u);
        f.t.engine().SetTimeScale(0.11f);
        f.t.KeyPress("Escape");
        EXPECT_TRUE(views.first->isShowing());
        EXPECT_TRUE(views.second->isShowing());
        EXPECT_EQ(f.calls().StaticCallCount("HideBanner"), 1u);  // the banner is hidden
        EXPECT_EQ(f.calls().StaticCallCount("ShowCommon"), 0u);
        EXPECT_EQ(f.calls().StaticCallCount("ShowExit"), 0u);
    }
}

TEST(BackKey, AMissingExitDialogIsLoggedAndSkipped) {
    LoaderFixture f;
    f.AddAdManager(MyADManager::ADType::Honor);
    AddBackKey(f, BackActionType::ExitGame);
    f.t.KeyPress("Escape");
    EXPECT_TRUE(f.t.LogContains("no ExitWithRecommendedGame", LogLevel::Warning));
    // No platform call of any kind: with the dialog missing, the key does not fall back to the
    // calls used on the plain channels.
    EXPECT_TRUE(f.calls().calls().empty());
}

TEST(ExitDialogs, TheFirstDialogCreatedIsTheInstance) {
    LoaderFixture f;
    AddDialog<ExitWithRecommendedGame>(f);
    // Holds the first dialog itself, so the comparison after the second one is created shows
    // whether Instance was replaced.
    Ref<ExitWithRecommendedGame> first = ExitWithRecommendedGame::Instance;
    AddDialog<ExitWithRecommendedGame>(f);
    EXPECT_EQ(ExitWithRecommendedGame::Instance, first);
    DestroyImmediate(first->gameObject());
    // The second dialog is still alive but was not promoted when the first was destroyed. The
    // third one finds Instance empty and takes it, so it is the third one's view that Show opens.
    auto views = AddDialog<ExitWithRecommendedGame>(f);
    ASSERT_TRUE(ExitWithRecommendedGame::Instance);
    ExitWithRecommendedGame::Instance->Show();
    EXPECT_TRUE(views.first->isShowing());
}

TEST(FullScreenNextBtn, RunTimeListenersHearOnePressWiredOnesEvery) {
    LoaderFixture f;
    FullScreenNextBtn* btn = FullScreenNextBtn::Instance();
    int wired = 0, once = 0;
    // A persistent listener stays for later presses, while the two added at run time are dropped
    // after the first. They share one counter, so a single press brings it to 2 and it must stay
    // there.
    btn->clickEvent.AddPersistentListener([&] { ++wired; });
    btn->clickEvent.AddListener([&] { ++once; });
    btn->clickEvent.AddListener([&] { ++once; });
    f.t.Step();
    f.t.PointerDown({100, 100});
    EXPECT_EQ(once, 2);
    EXPECT_EQ(wired, 1);
    f.t.StepFrames(3);  // held, not pressed again
    f.t.PointerUp();
    EXPECT_EQ(wired, 1);
    // A touch counts as a press.
    Input::System().SetTouches({Touch{0, {10, 10}, TouchPhase::Began}});
    f.t.Step();
    // Lifts the touch again by handing over an empty list, so it cannot count as another press.
    Input::System().SetTouches({});
    f.t.Step();
    EXPECT_EQ(wired, 2);
    EXPECT_EQ(once, 2);
    EXPECT_EQ(btn->clickEvent.RuntimeListenerCount(), 0u);
}

TEST(SceneButtons, ToMapAndToStartCancelDelayedCallsAndLoad) {
    LoaderFixture f;
    SceneChangeCtrl* ctrl = GameObject::Create("buttons")->AddComponent<SceneChangeCtrl>();
    int ran = 0;
    // Due long before the six seconds are over, so a count of 0 means that it was cancelled and
    // not merely late.
    MySuperInvoke::Run(0.2f, [&] { ++ran; });
    ctrl->ToMap();
    f.t.Advance(6);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(f.scene(), "Map");
    // The earlier buttons object went away with its scene. This time ToStart is called by its
    // name, so it must be reachable through SendMessage.
    SceneChangeCtrl* again = GameObject::Create("buttons")->AddComponent<SceneChangeCtrl>();
    EXPECT_TRUE(GameObject::Find("buttons")->SendMessage("ToStart"));
    (void)again;
    f.t.Advance(6);
    EXPECT_EQ(f.scene(), "Start");
}

TEST(ReloadScene, ReloadsUnderAFadeKeepingDelayedCallsButSkippingGoneOwners) {
    LoaderFixture f;
    // Lives in the scene that is about to be reloaded, so it is gone before its delayed call is
    // due. The pointer must not be used after the reload.
    auto* runs = GameObject::Create("runs")->AddComponent<ShowCounter>();
    Button* button = nullptr;
    f.t.Build([&] {
        GameObject* g = GameObject::CreateUI("Reload");
        button = g->AddComponent<Button>();
        g->AddComponent<ReloadScene>();
    });
    f.t.Step();
    int unowned = 0;
    MySuperInvoke::Run(1.0f, [&] { ++unowned; });
    // Bound to an owner, unlike the lambda above. That lets the delayed call see that its target
    // has been destroyed and skip it.
    MySuperInvoke::Run(1.0f, Action<>::Method(runs, &ShowCounter::Show));
    button->onClick.Invoke();
    f.t.Advance(0.6f);  // the transition's 0.5 s fade to black, then the reload
    // One load came from the start of the test and the second from the reload.
    EXPECT_EQ(f.loads["Start"], 2);
    EXPECT_EQ(f.loads["Loading"], 0);  // not through the scene loader
    // Brings the time to 1.6 seconds, past the one second that both delayed calls wait for. The
    // unowned one runs, and the one whose owner is gone is dropped without a message.
    f.t.Advance(1);
    EXPECT_EQ(unowned, 1);
    EXPECT_FALSE(f.t.LogContains("MySuperInvoke:"));
}

TEST(GameSceneRunManager, KeepsItsObjectAndEveryCopy) {
    LoaderFixture f;
    // Each load of this scene creates another manager, and it is loaded twice below.
    f.t.engine().RegisterScene("WithManager", [] { GameObject::Create("run")->AddComponent<GameSceneRunManager>(); });
    f.t.engine().LoadSceneNow("WithManager");
    f.t.Step();
    f.t.engine().LoadSceneNow("WithManager");
    f.t.Step();
    f.t.engine().LoadSceneNow("Map");
    // Both managers survive the change to Map, so the component keeps its object across loads and
    // does not remove duplicates of itself.
    EXPECT_EQ(FindObjectsOfType<GameSceneRunManager>().size(), 2u);
    EXPECT_TRUE(GameSceneRunManager::IsFirstClickExitBtn);
}

}  // namespace
