// The gym manager: locks and the staged unlock by level, the end story by visit, the road from a
// machine button to the end of the place, the replay, and the clock face the machines share.
#include <gtest/gtest.h>

#include <cmath>

#include "GymFixture.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2LockBtn.h"
#include "ui/words/WordFlowEffect.h"

using namespace engine;

namespace {

TEST(Gym, LocksAndTheStagedUnlockFollowTheLevelAndStep) {
    struct Row {
        int level, step;
        // Seven characters, one for each machine button in order, with 1 for shown. A row of
        // 1100000 means that the first two machines can be chosen.
        const char* available;  // buttons shown when the menu opens
        const char* locked;
        // Index of the machine whose unlock is still to be played, or -1 for none. At level 2,
        // step 0 it is 1: that button still appears among the locked ones until the unlock has
        // run.
        int staged;
    };
    for (Row r : {Row{1, 2, "1000000", "0111111", -1}, Row{2, 0, "1000000", "0111111", 1}, Row{2, 2, "1100000", "0011111", -1},
                  Row{3, 1, "1100000", "0011111", 2}, Row{10, 3, "1111110", "0000001", -1}, Row{12, 0, "1111110", "0000001", 6},
                  Row{16, 0, "1111111", "0000000", -1}}) {
        GymFixture f;
        f.Build(r.level, r.step);
        // The level and step are printed with a failure, because all rows run through the same
        // lines.
        EXPECT_EQ(f.Available(), r.available) << r.level << "," << r.step;
        EXPECT_EQ(f.Locked(), r.locked) << r.level << "," << r.step;
        EXPECT_EQ(f.gym->unlockIndex, r.staged) << r.level << "," << r.step;
    }
}

TEST(Gym, AStagedMachineIsUnlockedWithItsBurstAtHalfASecondAndShownAtThreeQuarters) {
    GymFixture f;
    f.Build(2, 0);
    // The time the later StepTo calls count from, taken off the frame grid so that the half-second
    // events fall between frames.
    const float start = f.OffGrid();
    f.gym->Play();
    // Taps are held back while the unlock plays. They come back only once the new button is shown,
    // so nobody can choose a machine halfway through its unlock.
    EXPECT_FALSE(f.MenuTakesTaps());
    f.StepTo(start, 0.45f);
    EXPECT_EQ(f.t.LogCount("play sound:解锁"), 0u);
    EXPECT_FALSE(f.burst->isPlaying());
    f.StepTo(start, 0.55f);
    EXPECT_EQ(f.t.LogCount("play sound:解锁"), 1u);
    EXPECT_TRUE(f.burst->isPlaying());
    // The burst is moved to the button it unlocks, here index 1, and not left where the scene has
    // it.
    EXPECT_EQ(f.burst->transform()->position(), f.buttons[1]->transform()->position());
    // Between 0.5 s and 0.75 s the sound and the burst have started but the button is not shown
    // yet. The stops at 0.7 s and 0.8 s enclose the change.
    f.StepTo(start, 0.7f);
    EXPECT_EQ(f.Available(), "1000000");
    f.StepTo(start, 0.8f);
    EXPECT_EQ(f.Available(), "1100000");
    EXPECT_EQ(f.Locked(), "0011111");
    EXPECT_TRUE(f.MenuTakesTaps());
}

TEST(Gym, TheEndStoryDependsOnTheLevelAndTheVisit) {
    struct Row {
        int level, step;
        // 32 and 52 are codes for the two separate stories, not positions in the array. In the
        // rows that use the array the index is the level less one: level 3 gives 2, level 8 gives
        // 7.
        int story;  // index into plotEndArray; -1 none, 32 for plotEnd3_2, 52 for plotEnd5_2
    };
    for (Row r : {Row{3, 2, 32}, Row{5, 2, 52}, Row{2, 2, -1}, Row{8, 3, -1}, Row{11, 1, -1}, Row{3, 0, 2}, Row{1, 2, 0},
                  Row{8, 0, 7}, Row{16, 0, -1}}) {
        GymFixture f;
        f.Build(r.level, r.step);
        // The two codes are tested first, because as plain indices they would read far past the
        // end of the stories.
        const PlotDialogueDisplayCreater* expected = r.story == 32   ? f.story3_2
                                                     : r.story == 52 ? f.story5_2
                                                     : r.story >= 0  ? f.stories[r.story]
                                                                     : nullptr;
        EXPECT_EQ(f.gym->plotEnd.Get(), expected) << r.level << "," << r.step;
    }
}

// Level 1, the gym at step 2: the treadmill to the next place, the restaurant.
TEST(Gym, TheRoadFromTheButtonThroughTheCountDownToTheNextPlace) {
    GymFixture f;
    f.RegisterMachine("Lv2/跑步机");
    f.Build(1, 2);
    // Cleared after Build, which has already picked the story for level 1. With none set, closing
    // the success view leads straight to the next place.
    f.gym->plotEnd = nullptr;  // a visit without an end story
    f.gym->Play();
    f.t.Advance(0.2f);
    const float chosen = f.OffGrid();
    f.buttons[0]->onClick.Invoke();
    // The machine is made at the tap itself, while the menu is still on screen. Only the swap of
    // menu and start button waits for the cover.
    ASSERT_TRUE(f.Machine());
    EXPECT_EQ(f.Machine()->transform()->parent(), f.slot);
    EXPECT_EQ(f.Machine()->name, "Machine");
    f.StepTo(chosen, 0.45f);
    EXPECT_FALSE(f.tapStart->gameObject()->activeSelf());
    EXPECT_TRUE(f.pack->activeSelf());
    f.StepTo(chosen, 0.55f);
    EXPECT_TRUE(f.tapStart->gameObject()->activeSelf());  // under the black cover
    EXPECT_FALSE(f.pack->activeSelf());
    // A second tap within 2 s does nothing; the machine stays the one made.
    GameObject* machine = f.Machine();
    // This tap comes about 0.55 s after the first, inside the 2 s during which the menu ignores
    // more. Without that guard a second machine would replace the first.
    f.buttons[0]->onClick.Invoke();
    EXPECT_EQ(f.Machine(), machine);

    f.StepTo(chosen, 1.5f);
    const float tapped = f.OffGrid();
    f.tapStart->onClick.Invoke();
    EXPECT_FALSE(f.tapStart->gameObject()->activeSelf());
    EXPECT_EQ(f.t.LogCount("play sound:3倒数"), 1u);
    // The count-down lasts three seconds from the tap on the start button, and nothing of the
    // machine may run before it ends.
    f.StepTo(tapped, 2.95f);
    EXPECT_EQ(f.Plays(), 0);
    f.StepTo(tapped, 3.05f);
    EXPECT_EQ(f.Plays(), 2);  // every component of the machine's root

    f.gym->Victory();
    f.gym->Victory();  // a second report changes nothing
    EXPECT_TRUE(f.gym->chengGongView->isShowing());
    f.t.Advance(1);
    const float closed = f.OffGrid();
    f.close->onClick.Invoke();
    // A double close must not end the place twice. The next place is opened once, in the middle of
    // the cover at 0.5 s.
    f.close->onClick.Invoke();
    f.StepTo(closed, 0.45f);
    EXPECT_FALSE(f.nextViews[2]->isShowing());
    f.StepTo(closed, 0.55f);
    EXPECT_TRUE(f.nextViews[2]->isShowing());  // level 1 goes on to the restaurant
}

TEST(Gym, WithAStoryThePlaceEndsThroughItAndOnceTheGameIsOverInTheLevelCompleteView) {
    {
        GymFixture f;
        f.Build(3, 2);  // plotEnd3_2
        f.gym->Victory();
        f.close->onClick.Invoke();
        // Past the middle of the cover, so the story has started. The next place must wait for the
        // story's end event, which the test fires by hand.
        f.t.Advance(0.6f);
        EXPECT_TRUE(f.story3_2->isPlaying);
        EXPECT_FALSE(f.nextViews[2]->isShowing());
        f.story3_2->finEvent.Invoke();
        EXPECT_TRUE(f.nextViews[5]->isShowing());  // level 3 after the gym's second visit: the trophy hall
    }
    {
        GymFixture f;
        f.Build(16, 0);
        // The second round repeats the whole ending. The level-complete sound must still have been
        // played only once.
        for (int i = 0; i < 2; ++i) {
            f.gym->Victory();
            f.close->onClick.Invoke();
            f.t.Advance(1);
        }
        EXPECT_EQ(f.t.LogCount("play sound:成功通关"), 1u);
        EXPECT_EQ(f.t.LogCount("通关"), f.t.LogCount("play sound:成功通关"));
    }
}

TEST(Gym, AReplayMakesAFreshMachineUnderTheCoverAndTheFailureViewGoes) {
    GymFixture f;
    f.RegisterMachine("Lv2/跑步机");
    f.Build(1, 2);
    f.gym->Play();
    f.buttons[0]->onClick.Invoke();
    f.t.Advance(1.5f);
    f.tapStart->onClick.Invoke();
    // Longer than the three-second count-down, so the machine is really running when the failure
    // is reported.
    f.t.Advance(3.5f);
    Ref<GameObject> first(f.Machine());
    // A mark on the old machine. The new one must read 0, which tells a fresh copy from the old
    // one put back to work.
    first->GetComponent<Probe>()->score = 9;
    f.gym->Failure();
    EXPECT_TRUE(f.gym->shiBaiView->isShowing());
    f.t.Advance(1);
    const float replayed = f.OffGrid();
    f.replay->onClick.Invoke();
    f.StepTo(replayed, 0.45f);
    EXPECT_EQ(f.Machine(), first.Get());
    f.StepTo(replayed, 0.55f);
    EXPECT_FALSE(first);  // destroyed at once
    ASSERT_TRUE(f.Machine());
    EXPECT_EQ(f.Machine()->GetComponent<Probe>()->score, 0);
    // The new machine exists at the middle of the first cover but is not started. It waits for the
    // start button, which comes only with the second cover.
    EXPECT_EQ(f.Plays(), 0);
    EXPECT_FALSE(f.gym->shiBaiView->isShowing());
    EXPECT_FALSE(f.tapStart->gameObject()->activeSelf());
    f.StepTo(replayed, 1.05f);  // the second cover's middle
    EXPECT_TRUE(f.tapStart->gameObject()->activeSelf());
    // One machine carries two probes. Four would mean that the old machine was still in the scene
    // beside the new one.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);  // only the new machine's
}

TEST(Gym, AMachineThatCannotBeMadeLeavesTheMenuWithItsTaps) {
    GymFixture f;
    f.RegisterMachine("Lv2/跑步机");
    f.Build(16, 0);
    f.gym->Play();
    f.buttons[1]->onClick.Invoke();  // "Lv2/举重" is not there
    EXPECT_TRUE(f.t.LogContains("不存在的prefab"));
    EXPECT_TRUE(f.t.LogContains("cannot be made", LogLevel::Error));
    EXPECT_FALSE(f.Machine());
    f.t.Advance(1);
    EXPECT_TRUE(f.pack->activeSelf());
    EXPECT_TRUE(f.MenuTakesTaps());
    EXPECT_FALSE(f.tapStart->gameObject()->activeSelf());
    // Together with the second above this makes 2.1 s since the failed tap, just past the 2 s in
    // which further taps are ignored. The next tap then has to work.
    f.t.Advance(1.1f);
    f.buttons[0]->onClick.Invoke();
    EXPECT_TRUE(f.Machine());
    // An index past the last machine falls back to the path of the first one.
    EXPECT_EQ(Lv2GameManager::MachinePath(9), "Lv2/跑步机");
}

TEST(Gym, TheClockFaceWaitsForItsShowTurnsTheHandsAndTicksUntilItHides) {
    TestEngine t;
    Lv2ClockCtrl* clock = nullptr;
    ViewItemDisplay* face = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Clock");
        face = g->AddComponent<ViewItemDisplay>();
        clock = g->AddComponent<Lv2ClockCtrl>();
        clock->rotate1 = GameObject::CreateUI("Long", g->transform())->transform();
        clock->rotate2 = GameObject::CreateUI("Short", g->transform())->transform();
        // The hands start 0.8 s after Play, so of these 13 s they turn for 12.2 s.
        clock->duration = 13;
    });
    t.Step();
    t.Step(0.5f * TestEngine::kFrame);
    const float start = Time::time();
    clock->Play();
    EXPECT_TRUE(face->isShowing());
    // Gives the signed angle from -180 to 180. A hand turned a quarter clockwise may be stored as
    // 270 degrees and reads as -90 here.
    auto z = [](Ref<Transform>& hand) { return Mathf::DeltaAngle(0, hand->localEulerAngles().z); };
    auto stepTo = [&](float s) {
        while (Time::time() < start + s) t.Step();
    };
    stepTo(0.78f);
    EXPECT_EQ(t.LogCount("play sound:钟表"), 0u);
    EXPECT_NEAR(z(clock->rotate1), 0, 1e-3f);
    stepTo(0.82f);
    EXPECT_EQ(t.LogCount("play sound:钟表"), 1u);
    // The long hand turns clockwise (negative z) at an even pace: an eighth of the 12.2 s is a
    // quarter turn, a quarter of it half a turn.
    stepTo(0.8f + 12.2f / 8);
    EXPECT_NEAR(z(clock->rotate1), -90, 3);
    stepTo(0.8f + 12.2f / 4);
    // Half a turn may read as 180 or as -180, so only the size is compared.
    EXPECT_NEAR(std::fabs(z(clock->rotate1)), 180, 3);
    stepTo(12.95f);
    EXPECT_EQ(t.LogCount("play sound:钟表"), 24u);
    EXPECT_TRUE(face->isShowing());
    stepTo(13.05f);
    EXPECT_FALSE(face->isShowing());
    EXPECT_NEAR(z(clock->rotate1), 0, 1e-2f);  // -720: two whole turns
    // As on a real clock: two turns of the long hand are two hours, and the short hand moves 30
    // degrees an hour.
    EXPECT_NEAR(z(clock->rotate2), -60, 1e-2f);
    t.Advance(2);
    EXPECT_EQ(t.LogCount("play sound:钟表"), 24u);

    // Stop halts the hands and the ticks; the hide still comes.
    clock->Play();
    // The log keeps the ticks of the first run, so the count is taken again here and compared
    // after Stop. From this Play to the last check 3 + 3 + 8 = 14 s pass, one more than the
    // duration, so the hide must have come.
    t.Advance(3);
    const float at = z(clock->rotate1);
    const size_t ticks = t.LogCount("play sound:钟表");
    clock->Stop();
    t.Advance(3);
    EXPECT_EQ(z(clock->rotate1), at);
    EXPECT_EQ(t.LogCount("play sound:钟表"), ticks);
    t.Advance(8);
    EXPECT_FALSE(face->isShowing());
}

}  // namespace

namespace {

// The sample gym: every machine template is made, counted down and started without an error, and a
// replay before any machine restarts the scene.
TEST(Gym, TheSampleGymStartsEachOfItsMachinesAndAReplayWithoutOneRestartsTheScene) {
    for (int i = 0; i < Lv2GameManager::kMachineCount; ++i) {
        ProgressFixture f;
        // Stored before the scene opens, because the gym takes its level while starting. At level
        // 16 all machines are unlocked.
        ProgressFixture::Store(16, 0);
        f.Open("LV2");
        f.t.Advance(1);
        Lv2GameManager* gym = Lv2GameManager::Instance();
        gym->BtnClick(i);
        f.t.Advance(1.2f);
        ASSERT_TRUE(gym->tapStartBtn->gameObject()->activeInHierarchy()) << i;
        gym->tapStartBtn->onClick.Invoke();
        // Three seconds go to the count-down and about three to the machine, enough for its clock
        // to start and tick several times.
        f.t.Advance(6);
        // The first four characters of the path are the folder with its slash; the rest is the
        // name the made machine carries.
        EXPECT_EQ(gym->currentGameGO->name, Lv2GameManager::MachinePath(i).substr(4)) << i;
        EXPECT_FALSE(f.t.LogContains("", LogLevel::Warning)) << i;
        EXPECT_GE(f.t.LogCount("play sound:钟表"), 5u) << i;  // its clock runs
    }
    ProgressFixture f;
    f.Open("LV2");
    f.t.Advance(1);
    Ref<Lv2GameManager> first(Lv2GameManager::Instance());
    first->ReplayGame();
    // The old manager has to be gone first. The restarted scene has the same name, so the name
    // alone would already match before the restart.
    EXPECT_TRUE(f.StepUntil([&] { return !first && f.WaitForScene("LV2"); }));
    EXPECT_TRUE(FindObjectOfType<Lv2GameManager>());
}

}  // namespace

namespace {

TEST(Gym, ALockedMachineTapFloatsItsMessageOverTheLock) {
    TestEngine t;
    Button* lock = nullptr;
    GameObject* word = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Lock");
        lock = g->AddComponent<Button>();
        word = GameObject::CreateUI("Word");
        auto* effect = word->AddComponent<WordFlowEffect>();
        effect->MoveItem = GameObject::CreateUI("Move", word->transform())->transform();
        effect->startPos = GameObject::CreateUI("Start", word->transform())->transform();
        effect->endPos = GameObject::CreateUI("End", word->transform())->transform();
        // The lock script sits on the button's own object. The word it makes becomes a child of
        // the lock, which is why the test counts the lock's children.
        g->AddComponent<Lv2LockBtn>()->wordFlowPrefab = word;
    });
    t.Step();
    lock->onClick.Invoke();
    ASSERT_EQ(lock->transform()->childCount(), 1);
    EXPECT_EQ(lock->transform()->GetChild(0)->gameObject()->name, "Word");
    EXPECT_TRUE(t.LogContains("play sound:呼啦圈成功"));  // the word plays
}

}  // namespace
