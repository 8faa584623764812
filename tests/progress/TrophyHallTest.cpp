// The trophy hall: the cabinet, trophy, story and pictures by level, the visit from the box to the
// next place, and a visit whose story or slot is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saveload/PicLoad.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "progress/hall/Lv6GameManager.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "tests/progress/ProgressFixture.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Builds a trophy hall from bare objects and checks what the cabinet shows at a stored level, and
// the timed visit that takes a trophy from the box to its slot and ends the level. Slots, trophies
// and stories lie in parallel arrays, so one trophy index picks from all three, while the pictures
// follow the heroine's look. The tests advance in small fixed frames and compare alphas, view
// states, sounds and the stored step on both sides of a wait.
constexpr float kFrame = 0.01f;

// Without a canvas group nothing fades the object, so it counts as fully visible. The slots are
// built without one, and a slot that is left alone must read as 1.
float Alpha(Transform* t) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// A hall of its own at a stored level and step, with or without its stories.
struct Hall : ProgressFixture {
    Lv6GameManager* hall = nullptr;
    std::vector<Transform*> slots, trophies;
    std::vector<PicLoad*> pics;
    std::vector<PlotDialogueDisplayCreater*> stories;
    DragItemTrigger1Time* trophy = nullptr;

    Hall(int level, int step = 0, bool withStories = true, bool withSlot = true) {
        Store(level, step);
        t.Build([&] {
            GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
            GameObject* victory = GameObject::CreateUI("Victory");
            victory->AddComponent<ViewDisplay>();
            victory->AddComponent<VictoryView>();
            GameObject::CreateUI("Next")->AddComponent<YeMianTiaoZhuanBtnCtrl>();
            hall = GameObject::CreateUI("Hall")->AddComponent<Lv6GameManager>();
            for (int k = 0; k < 5; ++k) {
                slots.push_back(GameObject::CreateUI("Slot" + std::to_string(k))->transform());
                trophies.push_back(GameObject::CreateUI("Trophy" + std::to_string(k))->transform());
                // Trophies start transparent, so one found at alpha 1 was shown by the hall.
                trophies.back()->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
                pics.push_back(GameObject::CreateUI("Pic" + std::to_string(k))->AddComponent<PicLoad>());
                // For a level divisible by three, level / 3 - 1 is its trophy index. With withSlot
                // false, level 6 gives 1, so only element 1 is null and the others keep their
                // slots.
                hall->targetArray.emplace_back(withSlot || k != level / 3 - 1 ? slots.back() : nullptr);
                hall->jiangBeiDisplayArray.emplace_back(trophies.back());
                hall->picLoads.emplace_back(pics.back());
                if (withStories) {
                    stories.push_back(GameObject::CreateUI("Story" + std::to_string(k))->AddComponent<PlotDialogueDisplayCreater>());
                    hall->plotArray.emplace_back(stories.back());
                }
            }
            GameObject* bg = GameObject::CreateUI("BlackBG");
            hall->BlackBG = bg->AddComponent<ViewItemDisplay>();
            GameObject* box = GameObject::CreateUI("Box");
            hall->HeZiView = box->AddComponent<ViewItemDisplay>();
            hall->heZiGuan = GameObject::CreateUI("Closed", box->transform())->transform();
            hall->heZiKai = GameObject::CreateUI("Open", box->transform())->transform();
            hall->openBtn = GameObject::CreateUI("OpenBtn", box->transform())->AddComponent<Button>();
            GameObject* cup = GameObject::CreateUI("Cup");
            cup->AddComponent<ViewItemDisplay>();
            cup->AddComponent<DragItem>();
            trophy = cup->AddComponent<DragItemTrigger1Time>();
            hall->jiangBei = trophy;
        });
        // This step lets the hall make its choice for the level, which the tests read right after
        // construction.
        t.Step(kFrame);
    }
    bool Showing(ViewItemDisplay* v) { return v->isShowing(); }
};

TEST(Lv6GameManager, TheCabinetShowsTheTrophiesWonAndFreePlayEndsAtOnce) {
    struct Row {
        int level;
        std::vector<int> empty;
    };
    // The full slots number (level - 1) / 3, rounded down. Level 9 gives 2, so slots 2 to 4 are
    // empty: its own trophy, index 2, is still to be placed. Level 16 gives 5 and leaves none
    // empty.
    for (const Row& r : {Row{1, {0, 1, 2, 3, 4}}, Row{3, {0, 1, 2, 3, 4}}, Row{5, {1, 2, 3, 4}}, Row{9, {2, 3, 4}},
                         Row{11, {3, 4}}, Row{13, {4}}, Row{16, {}}}) {
        SCOPED_TRACE(r.level);
        Hall h(r.level);
        for (int k = 0; k < 5; ++k) {
            const bool empty = std::find(r.empty.begin(), r.empty.end(), k) != r.empty.end();
            EXPECT_FLOAT_EQ(Alpha(h.slots[k]), empty ? 0 : 1) << k;
        }
        // The index is negative away from a trophy level, and then neither a slot nor a story may
        // be chosen.
        const int trophy = Lv6GameManager::TrophyIndex(r.level);
        EXPECT_EQ(h.hall->target.Get(), trophy >= 0 ? h.slots[trophy] : nullptr);
        EXPECT_EQ(h.hall->plot.Get(), trophy >= 0 ? h.stories[trophy] : nullptr);
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(Alpha(h.trophies[k]), k == trophy ? 1 : 0) << k;
        const int look = TotalGameManager::Instance()->GetNvDisplayIndex();
        // Pictures add up instead of replacing each other: at level 9 the look is 2, so pictures
        // 0, 1 and 2 are on.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(h.pics[i]->gameObject()->activeSelf(), i <= look) << i;
        h.t.Advance(0.3f, kFrame);
        EXPECT_EQ(h.t.LogCount("play sound:成功通关"), r.level == 16 ? 1u : 0u);
        // Away from a trophy level (and in free play) Play does nothing; at one the story plays first.
        h.hall->Play();
        h.t.Advance(1, kFrame);
        if (trophy < 0) {
            EXPECT_FALSE(h.Showing(h.hall->BlackBG.Get()));
        }
    }
}

TEST(Lv6GameManager, TheVisitOpensTheBoxPlacesTheTrophyAndEndsTheLevel) {
    Hall h(3, 3, false);  // level 3, its last place; no story: the box at once
    EXPECT_EQ(TotalGameManager::NvDisplayIndexOf(9), 2);
    h.hall->Play();
    EXPECT_TRUE(h.Showing(h.hall->BlackBG.Get()));
    EXPECT_FALSE(h.hall->openBtn->gameObject()->activeSelf());
    // Each delay is checked from both sides: the box is hidden at 0.2 s and shown at 0.3 s, the
    // open button is off at 0.7 s and on at 0.8 s.
    h.t.Advance(0.2f, kFrame);
    EXPECT_FALSE(h.Showing(h.hall->HeZiView.Get()));
    h.t.Advance(0.1f, kFrame);
    EXPECT_TRUE(h.Showing(h.hall->HeZiView.Get()));
    h.t.Advance(0.4f, kFrame);
    EXPECT_FALSE(h.hall->openBtn->gameObject()->activeSelf());
    h.t.Advance(0.1f, kFrame);
    ASSERT_TRUE(h.hall->openBtn->gameObject()->activeSelf());

    h.hall->openBtn->onClick.Invoke();
    EXPECT_FALSE(h.hall->openBtn->gameObject()->activeSelf());
    EXPECT_EQ(h.t.LogCount("play sound:小成功"), 1u);
    EXPECT_EQ(h.t.LogCount("play sound:欢呼音效"), 1u);
    // By 0.55 s after the press the closed box has faded and the trophy is out; by 1.05 s the box
    // view is gone.
    h.t.Advance(0.55f, kFrame);
    EXPECT_NEAR(Alpha(h.hall->heZiGuan.Get()), 0, 1e-4f);
    EXPECT_TRUE(h.Showing(h.trophy->GetComponent<ViewItemDisplay>()));
    h.t.Advance(0.5f, kFrame);
    EXPECT_FALSE(h.Showing(h.hall->HeZiView.Get()));

    // Fires the landing event directly, so no drag is played and the waits below count from this
    // moment.
    h.trophy->triggerEvent.Invoke();  // the trophy reaches its slot
    EXPECT_EQ(h.t.LogCount("play sound:小成功"), 2u);
    EXPECT_EQ(h.t.LogCount("play sound:欢呼音效"), 2u);
    EXPECT_TRUE(h.t.LogContains("小礼花"));
    h.t.Advance(0.55f, kFrame);
    EXPECT_FLOAT_EQ(Alpha(h.slots[0]), 1);
    // Level 3 has four places, so step 3 is its last and step 4, equal to the length, means that
    // none is left. The step must not move while the trophy is still settling into the slot.
    EXPECT_EQ(ProgressFixture::StoredStep(), 3);
    h.t.Advance(1.0f, kFrame);
    EXPECT_EQ(ProgressFixture::StoredStep(), 4);  // the level's last place: the step moves on and the view shows
    h.t.Advance(0.5f, kFrame);
    EXPECT_EQ(h.t.LogCount("play sound:成功通关"), 1u);
    // A second landing must not count again; otherwise the stored step would go on to 5.
    h.trophy->triggerEvent.Invoke();  // once only
    h.t.Advance(2, kFrame);
    EXPECT_EQ(ProgressFixture::StoredStep(), 4);
}

TEST(Lv6GameManager, AVisitWithoutItsSlotStillEndsTheLevel) {
    // Level 6 has trophy index 1, which is both the slot left null here and the story whose end is
    // fired below.
    Hall h(6, 3, true, false);
    h.hall->Play();
    h.stories[1]->finEvent.Invoke();  // the story ends
    // The end of the story starts the same waits as a visit without one, so after 0.8 s the open
    // button can be pressed.
    h.t.Advance(0.8f, kFrame);
    h.hall->openBtn->onClick.Invoke();
    EXPECT_TRUE(h.t.LogContains("no slot", LogLevel::Warning));
    // The landing event is not fired in this test, so the level's end is timed from the press: not
    // yet at 1.4 s, done by 1.6 s.
    h.t.Advance(1.4f, kFrame);
    EXPECT_EQ(ProgressFixture::StoredStep(), 3);
    h.t.Advance(0.2f, kFrame);
    EXPECT_EQ(ProgressFixture::StoredStep(), 4);
}

}  // namespace
