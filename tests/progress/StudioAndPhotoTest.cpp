// The make-up and costume studio and the photo studio: their managers in small scenes of their own,
// and the sample scenes "LV4" and "LV5".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpSystem/DressUpSystemCreate3.h"
#include "ProgressFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenshotManager.h"
#include "progress/photo/Lv5BiaoYanCtrl.h"
#include "progress/photo/Lv5FlashCtrl.h"
#include "progress/photo/Lv5GameManager.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/studio/Lv4GameManager.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

using Place = YeMianTiaoZhuanBtnCtrl::YeMianName;

// Tests the two studios in two ways: PlaceScene opens a whole sample scene at a stored level and
// step, while Studio builds just the objects one manager needs. Both write the store before the
// scene exists, since the managers choose screens, stories and pictures by the stored level. The
// tests then push the flow on with Finish calls and button events, advance the clock past fades
// and waits, and read the outcome from active flags, view states, stored preferences and the log.
struct PlaceScene : ProgressFixture {
    void OpenPlace(const std::string& scene, int level, int step = 0) {
        Store(level, step);
        Open(scene);
        t.Step();
    }
    bool NextShown(Place p) { return YeMianTiaoZhuanBtnCtrl::Instance()->ViewOf(p)->isShowing(); }
    // Shown here means that the view's canvas group blocks raycasts; its alpha is not looked at.
    bool VictoryShown() { return VictoryView::Instance->GetComponent<CanvasGroup>()->blocksRaycasts(); }
    template <class T>
    T* Find() {
        return FindObjectOfType<T>(true);
    }
};

// A studio of its own: two make-up and five costume screens, end stories at elements 3 and 9.
struct Studio : ProgressFixture {
    Lv4GameManager* studio = nullptr;
    std::vector<DressUpSystemCreate3*> makeUps, costumes;
    std::vector<PlotDialogueDisplayCreater*> stories;

    explicit Studio(int level) {
        // The level has to be in the store before Build, because the progress manager made there
        // loads it and the studio picks its screens from it.
        Store(level, 0);
        t.Build([&] {
            GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
            GameObject* victory = GameObject::CreateUI("Victory");
            victory->AddComponent<ViewDisplay>();
            victory->AddComponent<VictoryView>();
            studio = GameObject::Create("Studio")->AddComponent<Lv4GameManager>();
            for (int i = 0; i < 2; ++i) makeUps.push_back(GameObject::CreateUI("MakeUp" + std::to_string(i))->AddComponent<DressUpSystemCreate3>());
            for (int i = 0; i < 5; ++i) costumes.push_back(GameObject::CreateUI("Costume" + std::to_string(i))->AddComponent<DressUpSystemCreate3>());
            for (auto* s : makeUps) studio->huaZhuangArray.emplace_back(s);
            for (auto* s : costumes) studio->huanZhuangArray.emplace_back(s);
            for (int i = 0; i < 10; ++i) {
                // An end story sits at level - 1: element 3 serves level 4 and element 9 serves
                // level 10. The other elements are added empty so that the indexes still line up.
                if (i == 3 || i == 9) {
                    stories.push_back(GameObject::CreateUI("Story" + std::to_string(i))->AddComponent<PlotDialogueDisplayCreater>());
                    studio->plotEndArray.emplace_back(stories.back());
                } else {
                    studio->plotEndArray.emplace_back();
                }
            }
        });
        // The tests read the chosen screens straight after construction, so the managers get their
        // first step here.
        t.Step();
    }
};

TEST(Lv4GameManager, PicksTheScreensAndTheStoryOfTheLevel) {
    struct Case {
        int level, makeUp, costume, story;
    };
    // The story number counts the stories made, not the elements of plotEndArray: 0 is the one at
    // element 3, 1 the one at element 9, and -1 expects none.
    for (const Case& c : {Case{4, 0, 1, 0}, Case{10, 1, 3, 1}, Case{2, 0, 0, -1}}) {
        Studio s(c.level);
        EXPECT_EQ(s.studio->huaZhuang.Get(), s.makeUps[c.makeUp]) << c.level;
        EXPECT_EQ(s.studio->huanZhuang.Get(), s.costumes[c.costume]) << c.level;
        EXPECT_EQ(s.studio->plotEnd.Get(), c.story < 0 ? nullptr : s.stories[c.story]) << c.level;
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(s.makeUps[i]->gameObject()->activeSelf(), static_cast<int>(i) == c.makeUp);
        // Even the costume screen chosen for the level stays off at the start; it may appear only
        // after the make-up is finished.
        for (auto* costume : s.costumes) EXPECT_FALSE(costume->gameObject()->activeSelf());
    }
}

TEST(Lv4GameManager, TheCostumeFollowsTheMakeUpUnderTheCoverAndThePlaceEnds) {
    Studio s(2);  // no end story at level 2
    // Seeded so that a save can be seen: if the costume's end stored nothing, the read below would
    // still give this value, and a removed key would give the fallback "none".
    PlayerPrefs::SetString("DressUpData", "old");
    s.studio->Play();
    s.studio->huaZhuang->Finish();
    s.t.Advance(0.4f);
    EXPECT_TRUE(s.makeUps[0]->gameObject()->activeSelf());  // still under the cover's fade
    // The waits add up to 1.6 s after the make-up's end. The swap of the two screens must fall
    // between 0.4 s and then, while the cover hides it.
    s.t.Advance(1.2f);
    EXPECT_FALSE(s.makeUps[0]->gameObject()->activeSelf());
    EXPECT_TRUE(s.costumes[0]->gameObject()->activeSelf());
    s.costumes[0]->Finish();
    EXPECT_EQ(PlayerPrefs::GetString("DressUpData", "none"), "");  // saved (an empty outfit)
    // No story at level 2: the next place's button is asked for at once (this scene has no views).
    EXPECT_TRUE(s.t.LogContains("YeMianTiaoZhuanBtnCtrl: no button view for", LogLevel::Error));
}

TEST(Lv4GameManager, OnceTheGameIsOverTheCostumeEndsInTheLevelCompleteViewAndIsStillSaved) {
    // Level 16 is the first one past the fifteen of the schedule, where the progress manager
    // reports the game as over. The test goes through huaZhuang and huanZhuang, so it does not
    // depend on which screens that level picks.
    Studio over(16);
    PlayerPrefs::SetString("DressUpData", "old");
    over.studio->Play();
    over.studio->huaZhuang->Finish();
    over.t.Advance(1.6f);
    over.studio->huanZhuang->Finish();
    EXPECT_EQ(over.t.LogCount("play sound:成功通关"), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("DressUpData", "none"), "");
}

TEST(StudioScene, BothChoicesReachTheCostumeAndAnUnknownNameHidesEveryVariant) {
    PlaceScene f;
    f.OpenPlace("LV4", 1);
    f.t.Advance(1);
    auto* studio = f.Find<Lv4GameManager>();
    DressUpSystemCreate3* makeUp = studio->huaZhuang.Get();
    // Finds the entry by both its type and its item name and puts it on. A pair that matches
    // nothing changes nothing without a word, which is why the displayed name is checked after the
    // calls.
    auto wear = [&](const std::string& type, const std::string& item) {
        for (const auto& b : makeUp->class2DataList)
            if (b->typeName == type && b->itemName == item) makeUp->ChangeItem(b.Get(), false);
    };
    wear("tongkong", "green");
    wear("toufa", "short");
    EXPECT_EQ(makeUp->GetDisplayItemName("tongkong"), "green");
    EXPECT_TRUE(makeUp->isfinishBtnShow);  // both categories counted
    makeUp->Finish();
    f.t.Advance(1.5f);
    auto* carry = studio->huanZhuang->gameObject()->GetComponentInChildren<Lv4ZhuangBanJiChengCtrl>(true);
    ASSERT_TRUE(carry);
    // Joins the names of the active children, each followed by a space. Comparing with "green "
    // therefore proves both that the right variant is on and that no other one is.
    auto active = [](Transform* parent) {
        std::string on;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) on += parent->GetChild(i)->gameObject()->name + " ";
        return on;
    };
    EXPECT_EQ(active(carry->tongKong.Get()), "green ");
    EXPECT_EQ(active(carry->touFaArray[0].Get()), "short ");
    // Green was on before this call, so an empty list afterwards shows that an unmatched name
    // switches the old variant off instead of leaving it.
    Lv4ZhuangBanJiChengCtrl::ShowItem(carry->tongKong.Get(), "violet");
    EXPECT_EQ(active(carry->tongKong.Get()), "");
    EXPECT_FALSE(f.t.LogContains("", LogLevel::Warning));
}

// Walks through the preview three times: cancel with no photo taken, save after the first photo,
// cancel after the second. In this run the place ends at the save, and the second photo must bring
// back neither the victory view nor a second ending.
TEST(PhotoScene, ThePlaceEndsOnceAfterAPhotoAndTheLevelsPictureShows) {
    PlaceScene f;
    f.OpenPlace("LV5", 1);
    auto* manager = f.Find<Lv5GameManager>();
    EXPECT_TRUE(manager->firstItem->gameObject()->activeSelf());
    f.t.Advance(1);
    EXPECT_TRUE(f.VictoryShown());
    MyValidationCanvas* preview = MyValidationCanvas::Instance();
    preview->cancelBtn->onClick.Invoke();  // before a photo: nothing
    f.t.Advance(1);
    EXPECT_TRUE(f.VictoryShown());
    EXPECT_FALSE(f.NextShown(Place::ZhaoXiang));

    manager->screenShotBtn->onClick.Invoke();
    f.t.Advance(1);
    EXPECT_TRUE(preview->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_EQ(FindObjectOfType<ScreenshotManager>()->captureCount(), 1);
    preview->saveBtn->onClick.Invoke();
    f.t.Advance(2);
    EXPECT_FALSE(f.VictoryShown());
    // Level 1 goes TiJian, ZhaoXiang, JianShenFang, CanTing. Ending a place at step 0 leads to
    // element 1, ZhaoXiang, although this scene is the photo studio itself: the stored step
    // decides what comes next, not the open scene.
    EXPECT_TRUE(f.NextShown(Place::ZhaoXiang));  // level 1, step 0: the photo studio is next
    EXPECT_TRUE(manager->hasEnded());
    // A later photo only opens and closes the preview.
    manager->screenShotBtn->onClick.Invoke();
    f.t.Advance(1);
    EXPECT_EQ(FindObjectOfType<ScreenshotManager>()->captureCount(), 2);
    preview->cancelBtn->onClick.Invoke();
    f.t.Advance(2);
    EXPECT_FALSE(preview->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_FALSE(f.VictoryShown());
    EXPECT_FALSE(f.t.LogContains("", LogLevel::Warning));
}

TEST(PhotoScene, LooksByLevelAndTheMapButtonOnceTheGameIsOver) {
    {
        PlaceScene f;
        f.OpenPlace("LV5", 7);
        auto* manager = f.Find<Lv5GameManager>();
        EXPECT_FALSE(manager->firstItem->gameObject()->activeSelf());
        // The look index at level 7 is 2, so exactly element 2 may be active. The separate
        // firstItem, which is on at level 1, has to be off here.
        for (size_t i = 0; i < manager->items.size(); ++i) EXPECT_EQ(manager->items[i]->gameObject()->activeSelf(), i == 2) << i;
    }
    // The block above has closed the first scene by now, so the two fixtures, each with its own
    // store and managers, do not overlap.
    PlaceScene f;
    f.OpenPlace("LV5", 16);
    auto* manager = f.Find<Lv5GameManager>();
    f.t.Advance(1);
    manager->screenShotBtn->onClick.Invoke();
    f.t.Advance(1);
    MyValidationCanvas::Instance()->saveBtn->onClick.Invoke();
    f.t.Advance(2);
    EXPECT_TRUE(manager->nextBtn->GetComponent<ViewItemDisplay>()->isShowing());
    // With the game over no place may offer its button; the map button shown above is the way out.
    for (int p = 0; p < 6; ++p) EXPECT_FALSE(f.NextShown(static_cast<Place>(p)));
    manager->nextBtn->onClick.Invoke();
    EXPECT_TRUE(f.WaitForScene("Map"));
}

TEST(Lv5FlashCtrl, FirstFlashAfterOneToThreeSecondsThenEveryThreeToSeven) {
    PlaceScene f;
    f.OpenPlace("LV5", 1);
    auto* flashes = f.Find<Lv5FlashCtrl>();
    std::vector<float> at;
    const float start = f.now();
    // Forty seconds are enough for the five flashes asserted below even with the longest waits: 3,
    // 10, 17, 24, 31 and 38 s already make six.
    while (f.now() < start + 40) {
        const int before = flashes->flashCount;
        f.t.Step();
        // A flash is noticed only after the step in which it happened, so the noted times are
        // rounded up to whole steps. The 0.05 s margins below absorb that.
        if (flashes->flashCount != before) at.push_back(f.now() - start);
    }
    // This must stop the test rather than just record a failure, because at[0] is read next and
    // would not exist in an empty list.
    ASSERT_GE(at.size(), 5u);
    EXPECT_GE(at[0], 1.0f - 0.05f);
    EXPECT_LE(at[0], 3.0f + 0.05f);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 3.0f - 0.05f) << i;
        EXPECT_LE(at[i] - at[i - 1], 7.0f + 0.05f) << i;
    }
}

TEST(Lv5BiaoYanCtrl, LightSetsEffectsAndTheVictoryFiveSecondsAfterPlay) {
    ProgressFixture f;
    Lv5BiaoYanCtrl* show = nullptr;
    std::vector<GameObject*> lights, effects;
    f.t.Build([&] {
        GameObject* victory = GameObject::CreateUI("Victory");
        victory->AddComponent<ViewDisplay>();
        victory->AddComponent<VictoryView>();
        show = GameObject::Create("Show")->AddComponent<Lv5BiaoYanCtrl>();
        for (int i = 0; i < 3; ++i) lights.push_back(GameObject::Create("Light" + std::to_string(i)));
        for (int i = 0; i < 2; ++i) effects.push_back(GameObject::Create("Effect" + std::to_string(i)));
        for (auto* g : lights) show->guangGOArray.emplace_back(g);
        for (auto* g : effects) show->liZiArray.emplace_back(g);
    });
    f.t.Step();
    for (auto* g : lights) EXPECT_FALSE(g->activeSelf());
    // Each string reads light 0 to light 2 from left to right. Seven taps go once round the cycle:
    // the seventh gives "100" and leaves the index at 0, so the next tap would start again with
    // "010".
    const char* sets[7] = {"010", "001", "110", "101", "011", "111", "100"};  // taps 1..7
    for (const char* want : sets) {
        show->ChangeLight();
        std::string on;
        for (auto* g : lights) on += g->activeSelf() ? '1' : '0';
        EXPECT_EQ(on, want);
    }
    EXPECT_EQ(show->lightIndex, 0);
    show->ChangeParticle();
    // The first change goes to effect 1, not to effect 0, and leaves just one of the two on.
    EXPECT_TRUE(effects[1]->activeSelf());
    EXPECT_FALSE(effects[0]->activeSelf());

    int finished = 0;
    show->finEvent.AddListener(Action<>([&] { ++finished; }));
    show->Play();
    EXPECT_EQ(f.t.LogCount("play sound:2欢呼音效"), 1u);
    // The two waits close in on the five seconds from both sides: no end at 4.9 s, exactly one at
    // 5.1 s.
    f.t.Advance(4.9f);
    EXPECT_EQ(finished, 0);
    f.t.Advance(0.2f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 1u);
}

}  // namespace
