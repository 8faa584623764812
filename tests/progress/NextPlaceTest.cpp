// The next-place buttons and the level-complete view, in the sample place scenes.
#include <gtest/gtest.h>

#include <string>

#include "ProgressFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progress/places/PlaceEnding.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

using Place = YeMianTiaoZhuanBtnCtrl::YeMianName;

struct PlaceFixture : ProgressFixture {
    YeMianTiaoZhuanBtnCtrl* next = nullptr;

    void OpenPlace(const std::string& scene, int level, int step) {
        Store(level, step);
        Open(scene);
        t.Step();
        next = YeMianTiaoZhuanBtnCtrl::Instance();
    }
    // The places whose button shows, as a string of 0 and 1 in YeMianName order.
    std::string Shown() const {
        std::string s;
        for (int p = 0; p < 6; ++p) s += next->ViewOf(static_cast<Place>(p))->isShowing() ? '1' : '0';
        return s;
    }
    Button* ButtonOf(Place p) const { return next->ViewOf(p)->GetComponent<Button>(); }
    // A hidden view keeps its alpha and stops blocking the pointer; a shown one blocks it.
    bool VictoryShowing() const { return VictoryView::Instance->GetComponent<CanvasGroup>()->blocksRaycasts(); }
};

TEST(NextPlace, AfterTheBodyCheckThePhotoStudioIsOfferedAndItsTapStoresTheStepFirst) {
    PlaceFixture f;
    f.OpenPlace("LV1", 1, 0);
    f.next->ShowNext();
    EXPECT_EQ(f.Shown(), "000010");
    f.t.Advance(1);
    f.ButtonOf(Place::ZhaoXiang)->onClick.Invoke();
    EXPECT_EQ(ProgressFixture::StoredStep(), 1);  // before the new scene opens
    EXPECT_EQ(ProgressFixture::StoredLevel(), 1);
    EXPECT_EQ(f.t.LogCount("play sound:lets go"), 1u);
    EXPECT_EQ(f.scene(), "LV1");
    EXPECT_TRUE(f.WaitForScene("LV5"));  // asked for as "Lv5"
    EXPECT_EQ(TotalGameManager::Instance()->step, 1);
}

TEST(NextPlace, AfterTheLevelsLastPlaceTheStepPassesTheListAndTheLevelCompleteViewShows) {
    struct Row {
        const char* scene;
        int level, step;
    };
    for (Row r : {Row{"LV2", 2, 2}, Row{"LV6", 15, 3}}) {
        PlaceFixture f;
        f.OpenPlace(r.scene, r.level, r.step);
        EXPECT_FALSE(f.VictoryShowing());
        f.next->ShowNext();
        EXPECT_EQ(f.Shown(), "000000") << r.scene;
        EXPECT_EQ(ProgressFixture::StoredStep(), r.step + 1) << r.scene;
        EXPECT_EQ(ProgressFixture::StoredLevel(), r.level) << r.scene;
        f.t.Advance(2);
        EXPECT_TRUE(f.VictoryShowing()) << r.scene;
        EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 1u) << r.scene;
        // Its button leads to the map, where the level rises.
        VictoryView::Instance->nextBtn->onClick.Invoke();
        EXPECT_TRUE(f.WaitForScene("Map")) << r.scene;
        f.t.Advance(1);
        EXPECT_EQ(ProgressFixture::StoredLevel(), r.level + 1) << r.scene;
        EXPECT_EQ(ProgressFixture::StoredStep(), 0) << r.scene;
    }
}

TEST(NextPlace, TheFinishedGameOnlyLogs) {
    PlaceFixture f;
    f.OpenPlace("LV3", 16, 0);
    f.next->ShowNext();
    EXPECT_TRUE(f.t.LogContains("通关"));
    f.t.Advance(2);
    EXPECT_EQ(f.Shown(), "000000");
    EXPECT_FALSE(f.VictoryShowing());
    EXPECT_EQ(ProgressFixture::StoredStep(), 0);
}

// A place ends by the game's rule: once the game is over, the level-complete view.
TEST(NextPlace, APlaceOfTheFinishedGameEndsInTheLevelCompleteView) {
    for (int level : {15, 16}) {
        PlaceFixture f;
        f.OpenPlace("LV6", level, 0);
        PlaceEnding::Run(nullptr, Action<>([] { PlaceEnding::ShowNext(); }));  // the place ends by the game's rule
        f.t.Advance(2);
        EXPECT_EQ(f.VictoryShowing(), level == 16) << level;
        EXPECT_EQ(f.Shown(), level == 16 ? "000000" : "000100") << level;  // level 15 goes on to the make-up studio
    }
}

TEST(NextPlace, ASecondShowWithinASecondDoesNothing) {
    PlaceFixture f;
    f.OpenPlace("LV1", 1, 0);
    f.next->ShowNext();
    TotalGameManager::Instance()->step = 1;  // would offer the gym
    f.t.Advance(0.9f);
    f.next->ShowNext();
    f.next->Show(Place::CanTing);
    EXPECT_EQ(f.Shown(), "000010");
    f.t.Advance(0.2f);
    f.next->Show(Place::CanTing);  // more than 1 s after the allowed one
    EXPECT_EQ(f.Shown(), "001010");
    f.t.Advance(1.1f);
    f.next->Show(6);  // outside the places: nothing, and no limit spent
    f.next->Show(-1);
    f.next->ShowNext();
    EXPECT_EQ(f.Shown(), "011010");
}

// Shown twice, 2 s apart: the button carries one tap action, and a visit advances once however often
// it is tapped.
TEST(NextPlace, OneTapOneStep) {
    PlaceFixture f;
    f.OpenPlace("LV1", 4, 0);
    f.next->ShowNext();
    f.t.Advance(2);
    f.next->ShowNext();
    Button* button = f.ButtonOf(Place::HuaZhuang);
    EXPECT_EQ(button->onClick.RuntimeListenerCount(), 1u);
    f.t.Advance(1);
    button->onClick.Invoke();
    EXPECT_EQ(ProgressFixture::StoredStep(), 1);
    button->onClick.Invoke();
    f.next->BtnClick();
    EXPECT_EQ(ProgressFixture::StoredStep(), 1);
    EXPECT_EQ(f.t.LogCount("this visit has taken its step already", LogLevel::Warning), 2u);
    EXPECT_TRUE(f.WaitForScene("LV4"));
}

TEST(VictoryView, AViewWithoutParticlesShowsAndPlaysItsSoundAndItsButtonLoadsTheMap) {
    ProgressFixture f;
    f.Open("LV1");
    VictoryView* view = nullptr;
    GameObject* bare = nullptr;
    f.t.Build([&] {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* root = GameObject::CreateUI("Victory2", canvas->transform());
        GameObject* group = GameObject::CreateUI("group_Panel", root->transform());
        GameObject::CreateUI("Card", group->transform())->AddComponent<Image>();
        GameObject* button = GameObject::CreateUI("Next", group->transform());
        button->AddComponent<Image>();
        root->AddComponent<ViewDisplay>();
        view = root->AddComponent<VictoryView>();
        view->nextBtn = button->AddComponent<Button>();
        bare = GameObject::CreateUI("Bare", canvas->transform());
    });
    EXPECT_EQ(VictoryView::Instance.Get(), view);  // the last one made
    f.t.Step();
    view->Victory();
    f.t.Advance(2);
    EXPECT_TRUE(view->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 1u);
    // A particle object without a particle system is only switched on.
    view->particles = {bare};
    view->Stop();
    EXPECT_FALSE(bare->activeSelf());
    view->Victory();
    EXPECT_TRUE(bare->activeSelf());
    EXPECT_EQ(view->nextSceneName, "Map");
    f.t.Advance(2);
    view->nextBtn->onClick.Invoke();
    EXPECT_TRUE(f.WaitForScene("Map"));
}

TEST(VictoryView, ParticleObjectsAreOffUntilVictoryThenOnAndPlaying) {
    PlaceFixture f;
    f.OpenPlace("LV1", 16, 0);
    VictoryView* view = VictoryView::Instance.Get();
    ASSERT_FALSE(view->particles.empty());
    for (const auto& p : view->particles) EXPECT_FALSE(p->activeSelf());
    view->Victory();
    for (const auto& p : view->particles) {
        EXPECT_TRUE(p->activeSelf());
        EXPECT_TRUE(p->GetComponent<ParticleSystem>()->isPlaying());
    }
    view->Stop();
    for (const auto& p : view->particles) EXPECT_FALSE(p->activeSelf());
}

}  // namespace
