// The gym machines on small templates built in code: what scores, when the machine decides, and how
// each reports success (the gym's success view) or failure (its failure view).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "progress/gym/Lv2BiLiXunLianGame.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/gym/Lv2JuZhongGame.h"
#include "progress/gym/Lv2LianTuiGame.h"
#include "progress/gym/Lv2NengLiangPingCtrl.h"
#include "progress/gym/Lv2PaoBuJiGame.h"
#include "progress/gym/Lv2ShuaiZhiJiGame.h"
#include "progress/gym/Lv2YangWoQiZuoGame.h"
#include "progress/gym/QiQiuItem.h"
#include "progress/gym/TanTiaoGame.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// The gym around a machine: its manager with the success and failure views.
struct Bench {
    // The engine is the first member of the base, so it is destroyed last, after the rest of the
    // fixture. Tests that declare a fixture inside a loop or a block get a new engine and a new
    // gym every time.
    TestEngine t;
    // Null until BuildGym has run. Won and Lost read through it, so a fixture has to call BuildGym
    // inside its Build step before a test asks for the result.
    Lv2GameManager* gym = nullptr;
    float start = 0;  // game time of the machine's Play

    GameObject* Node(const std::string& name, Transform* parent = nullptr) { return GameObject::CreateUI(name, parent); }

    // The manager gets just its two result views here. A machine's verdict can then be read from
    // which view is showing, without the menu, the covers or the stories.
    void BuildGym() {
        gym = Node("Lv2GameManager")->AddComponent<Lv2GameManager>();
        gym->chengGongView = Node("Success")->AddComponent<ViewItemDisplay>();
        gym->shiBaiView = Node("Failure")->AddComponent<ViewItemDisplay>();
    }
    template <class Bar>
    Bar* MakeBar(const std::string& name, Transform* parent) {
        GameObject* g = Node(name, parent);
        g->AddComponent<ViewItemDisplay>();
        return g->AddComponent<Bar>();
    }
    // The clock shows and hides the ViewItemDisplay on its own object, so the display is added to
    // the same object, ahead of the clock.
    Lv2ClockCtrl* MakeClock(Transform* parent) {
        GameObject* g = Node("Clock", parent);
        g->AddComponent<ViewItemDisplay>();
        return g->AddComponent<Lv2ClockCtrl>();
    }
    bool Won() const { return gym->chengGongView->isShowing(); }
    bool Lost() const { return gym->shiBaiView->isShowing(); }
    // Off the frame grid, then Play.
    template <class M>
    void Play(M* machine) {
        // One full step lets the new scene settle, then half a frame shifts the time. A
        // whole-second deadline counted from Play falls between two frames, so checks such as
        // 11.95 and 12.05 do not depend on how a tie at the frame is rounded.
        t.Step();
        t.Step(0.5f * TestEngine::kFrame);
        start = Time::time();
        machine->Play();
    }
    // The target counts from Play, not from the call, so successive calls do not add up their
    // errors. A target already passed does nothing, and the loop can end up to one step late.
    void StepTo(float seconds) {
        while (Time::time() < start + seconds) t.Step();
    }
    float Since() const { return Time::time() - start; }
};

// ---- the treadmill ----

struct Treadmill : Bench {
    Lv2PaoBuJiGame* m = nullptr;
    ProgressBar2* bar = nullptr;
    Treadmill() {
        t.Build([&] {
            BuildGym();
            GameObject* root = Node("跑步机");
            m = root->AddComponent<Lv2PaoBuJiGame>();
            m->leftBtn = Node("Left", root->transform())->AddComponent<Button>();
            m->rightBtn = Node("Right", root->transform())->AddComponent<Button>();
            m->people0 = Node("Stand", root->transform())->transform();
            m->people1 = Node("StepRight", root->transform())->transform();
            m->people2 = Node("StepLeft", root->transform())->transform();
            m->clockCtrl = MakeClock(root->transform());
            bar = MakeBar<ProgressBar2>("Bar", root->transform());
            m->progressBar = bar;
        });
    }
    // Tells which side is due: the treadmill shows one button at a time, and a key counts only
    // while its button is the one shown.
    bool LeftShown() const { return m->leftBtn->gameObject()->activeSelf(); }
};

TEST(GymMachines, TreadmillFifteenAlternatingTapsWinAtTwelveSecondsAndTheKeysOnlyActWhilePlaying) {
    // Fifteen is the winning count and fourteen is one short of it, so the two runs pin the limit
    // from both sides.
    for (int taps : {15, 14}) {
        Treadmill f;
        f.t.Step();
        // Both keys are tried, so the zero score cannot be put down to having pressed the side
        // that was not due.
        f.t.KeyPress("A");  // before Play: nothing
        f.t.KeyPress("D");
        EXPECT_EQ(f.m->score, 0);
        f.Play(f.m);
        EXPECT_TRUE(f.LeftShown());
        f.t.KeyPress("D");  // the right button is hidden
        EXPECT_EQ(f.m->score, 0);
        // Starts with the left key because the left button is the one shown after Play. Fifteen
        // taps run A, D, ... and end on A; fourteen end on D.
        for (int i = 0; i < taps; ++i) f.t.KeyPress(i % 2 == 0 ? "A" : "D");
        EXPECT_EQ(f.m->score, taps);
        EXPECT_EQ(f.m->people2->gameObject()->activeSelf() || f.m->people1->gameObject()->activeSelf(), true);
        f.t.Advance(0.3f);
        EXPECT_EQ(f.bar->isShowing, taps < 15) << taps;  // hidden 0.2 s after the fifteenth
        // Which side is shown now is not assumed: the visible button is clicked directly. The
        // score must then stay at 15, which shows it is capped and not merely waiting for the
        // other side.
        if (taps == 15) {  // the sixteenth tap scores nothing
            (f.LeftShown() ? f.m->leftBtn : f.m->rightBtn)->onClick.Invoke();
            EXPECT_EQ(f.m->score, 15);
        }
        f.t.Advance(1);
        EXPECT_TRUE(f.m->people0->gameObject()->activeSelf());  // standing again 0.75 s after the last tap
        // The two stops lie either side of the 12 s decision. At 11.95 s neither view may show,
        // even in the run that already has its fifteen points, so reaching the score does not win
        // early.
        f.StepTo(11.95f);
        EXPECT_FALSE(f.Won() || f.Lost());
        f.StepTo(12.05f);
        EXPECT_EQ(f.Won(), taps == 15) << taps;
        EXPECT_EQ(f.Lost(), taps != 15) << taps;
        // In the fourteen-tap run the last key was D, so A is the one due next. An unchanged score
        // therefore shows that the keys are dead after the decision, not that the wrong side was
        // pressed.
        const int score = f.m->score;
        f.t.KeyPress("A");  // after the check: nothing
        EXPECT_EQ(f.m->score, score);
        EXPECT_FALSE(f.LeftShown());
    }
}

// ---- the track machines ----

template <class M>
struct Track : Bench {
    // The machine type is the template parameter because the arm trainer, the sit-up bench and the
    // leg trainer take the same handle, clock and bar. Only their scoring differs.
    M* m = nullptr;
    DragItemMovementTrack* handle = nullptr;
    ProgressBar2* bar = nullptr;
    int points = 0;
    Track() {
        t.Build([&] {
            BuildGym();
            GameObject* root = Node("Machine");
            m = root->AddComponent<M>();
            m->dragItemPack = Node("HandlePack", root->transform())->transform();
            // The argument depends on M, so the compiler treats the result of Node as dependent
            // too, and the template keyword is needed before AddComponent.
            handle = Node("Handle", m->dragItemPack.Get())->template AddComponent<DragItemMovementTrack>();
            m->dragItem = handle;
            m->clockCtrl = MakeClock(root->transform());
            bar = MakeBar<ProgressBar2>("Bar", root->transform());
            m->progressBar = bar;
        });
    }
    // The handle held at `value` for `seconds`.
    void Hold(float value, float seconds) {
        // Unlike StepTo, the time counts from the call. The value is written again before every
        // step, so each frame starts from the wanted position even if something moved the handle
        // in the frame before. A hold may last up to one step longer than asked.
        const float until = Time::time() + seconds;
        while (Time::time() < until) {
            handle->value = value;
            t.Step();
        }
    }
};

TEST(GymMachines, ArmTrainerAndSitUpBenchScoreEachArrivalAtTheFarEndAndDecideAtThirteenSeconds) {
    // A generic lambda, since the two fixtures are different types. It takes the fixture by
    // reference so that both runs work on the scene that was built, not on a copy.
    auto run = [](auto& f) {
        f.Play(f.m);
        f.Hold(0.5f, 0.1f);
        f.Hold(1, 0.5f);  // held at the far end: one point
        EXPECT_EQ(f.m->score, 1);
        // Still counts as the far end: dropping from 1 to 0.95 does not arm the next point.
        // Without such a margin a handle trembling at the end would score again and again.
        f.Hold(0.95f, 0.2f);  // near the far end again, without a return
        EXPECT_EQ(f.m->score, 1);
        // 0.05 already counts as the start. The loop below relies on it: its first arrival must
        // score for one point plus nine to make ten.
        f.Hold(0.05f, 0.2f);  // back at the start
        for (int i = 1; i < 10; ++i) {
            f.Hold(1, 0.2f);
            f.Hold(0, 0.2f);
        }
        // The holds add up to 1.0 s before the loop and 9 x 0.4 = 3.6 s in it, so about 4.6 s. All
        // ten points are in long before the decision, and the wait for 13 s is the machine's own.
        EXPECT_LT(f.Since(), 8);
        EXPECT_EQ(f.m->score, 10);
        f.t.Advance(0.25f);
        EXPECT_FALSE(f.bar->isShowing);  // hidden after the tenth
        f.StepTo(12.95f);
        EXPECT_FALSE(f.Won());
        f.StepTo(13.05f);
        EXPECT_TRUE(f.Won());
    };
    {
        // Each machine runs in its own block, so the first engine is gone before the second is
        // built.
        Track<Lv2BiLiXunLianGame> f;
        run(f);
    }
    {
        Track<Lv2YangWoQiZuoGame> f;
        run(f);
    }
}

TEST(GymMachines, LegTrainerScoresOnTheReturnToTheStartNeverForStayingAtTheFarEnd) {
    {
        Track<Lv2LianTuiGame> f;
        f.Play(f.m);
        // Twelve seconds at the far end without a return. A machine that scored on arrival would
        // have a point here; this one must still have none and fail at 13 s.
        f.Hold(1, 12);
        EXPECT_EQ(f.m->score, 0);
        f.StepTo(13.05f);
        EXPECT_TRUE(f.Lost());
    }
    {
        Track<Lv2LianTuiGame> f;
        f.Play(f.m);
        // Being at the start is not enough: a return counts only after the far end was reached.
        // Otherwise the resting position of the handle would score at once.
        f.Hold(0, 0.3f);  // at the start first: nothing
        EXPECT_EQ(f.m->score, 0);
        // Each round checks both halves: the arrival leaves the score at i, and the return makes
        // it i + 1. Ten rounds of 0.4 s after the first 0.3 s end at about 4.3 s, well before the
        // decision.
        for (int i = 0; i < 10; ++i) {
            f.Hold(1, 0.2f);
            EXPECT_EQ(f.m->score, i);
            f.Hold(0, 0.2f);
            EXPECT_EQ(f.m->score, i + 1);
        }
        f.StepTo(13.05f);
        EXPECT_TRUE(f.Won());
    }
}

// ---- the shaking belt ----

struct Belt : Bench {
    Lv2ShuaiZhiJiGame* m = nullptr;
    Belt() {
        t.Build([&] {
            BuildGym();
            GameObject* root = Node("甩脂机");
            m = root->AddComponent<Lv2ShuaiZhiJiGame>();
            m->btn = Node("Tap", root->transform())->AddComponent<Button>();
            m->display = Node("Belt", root->transform())->transform();
            m->clockCtrl = MakeClock(root->transform());
            m->progressBar = MakeBar<ProgressBar2>("Bar", root->transform());
            m->progressBar2 = MakeBar<ProgressBar2>("RateBar", root->transform());
        });
    }
    // Calls the button's click event directly, so a test can set the tap rate exactly through the
    // time it advances between calls.
    void Tap() { m->btn->onClick.Invoke(); }
};

TEST(GymMachines, ShakingBeltNeedsTenTapsInTwoSecondsAndGivesAPointAtMostOnceASecond) {
    Belt f;
    f.Play(f.m);
    // Nine taps, then a wait: the window never holds ten.
    for (int i = 0; i < 9; ++i) {
        f.Tap();
        f.t.Advance(0.1f);
    }
    // The nine taps spread over 0.9 s. After this wait the newest of them is about 2.6 s old, so
    // none is left in the 2 s window and the next nine start from an empty one.
    f.t.Advance(2.5f);
    EXPECT_EQ(f.m->score, 0);
    for (int i = 0; i < 9; ++i) {
        f.Tap();
        f.t.Advance(0.1f);
    }
    EXPECT_EQ(f.m->score, 0);
    // The first tap of this group is now about 0.9 s old, so all ten lie inside the window. The
    // eighteen taps so far gave nothing, which shows that the rate counts and not the total.
    f.Tap();  // the tenth inside 2 s
    const float tenth = Time::time();
    std::vector<float> points;
    int last = 0;
    while (f.Since() < 12.9f) {
        f.t.Step();
        // The score is compared once after every step, so the times are exact to one frame. A
        // change is noted as one entry.
        if (f.m->score != last) {
            last = f.m->score;
            points.push_back(Time::time());
        }
        // At sixty steps a second every sixth one taps, about twenty taps in any 2 s. That is
        // twice what is needed, so a tap lost or doubled by rounding does not break the rate.
        if (static_cast<int>(f.Since() * 60) % 6 == 0) f.Tap();  // about ten taps a second
    }
    // An ASSERT, not an EXPECT, because the lines below index the list up to its seventh entry.
    ASSERT_EQ(points.size(), 7u);
    // The first point may lag the tenth tap by a tenth of a second. The extra 1e-4 only absorbs
    // rounding in the difference of two float times.
    EXPECT_LE(points[0] - tenth, 0.1f + 1e-4f);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i] - points[i - 1], 1.0f) << i;
    EXPECT_GE(points[6] - points[0], 6.0f);
    f.StepTo(13.05f);
    EXPECT_TRUE(f.Won());
}

// ---- weightlifting ----

struct Weights : Bench {
    // The fixture leaves out any real catch: tests refill the machine by AddScore or by writing
    // its value, while the bottles it throws land under moveItemParent.
    Lv2JuZhongGame* m = nullptr;
    Transform* bottles = nullptr;
    Weights() {
        t.Build([&] {
            BuildGym();
            GameObject* root = Node("举重");
            m = root->AddComponent<Lv2JuZhongGame>();
            m->clockCtrl = MakeClock(root->transform());
            m->progressBar = MakeBar<ProgressBar2>("Bar", root->transform());
            bottles = Node("Bottles", root->transform())->transform();
            m->moveItemParent = bottles;
            Transform* target = Node("Target", root->transform())->transform();
            target->SetPosition({3, 3, 0});
            GameObject* bottle = Node("Bottle", root->transform());
            bottle->AddComponent<Lv2NengLiangPingCtrl>()->flyTarget = target;
            bottle->SetActive(false);  // a template in the scene
            m->nengLiangPingPrefab = bottle;
            // One throwing position is enough, because the tests look at the bottles' number and
            // life and not at where they come from.
            m->entityPosArray = {Node("From", root->transform())->transform()};
        });
    }
};

TEST(GymMachines, WeightliftingFailsFiveSecondsAfterTheLastRefillAndWinsWhenKeptUpForFifteen) {
    {
        Weights f;
        f.Play(f.m);
        f.StepTo(4.9f);
        EXPECT_FALSE(f.Lost());
        f.StepTo(5.1f);
        EXPECT_TRUE(f.Lost());
        EXPECT_FALSE(f.m->isPlaying);
        // Runs past the 15 s mark on purpose. A check left over from the start of the game would
        // fire there and show the success view on top of the failure.
        f.StepTo(16);
        EXPECT_FALSE(f.Won());  // the end-of-time check was cancelled
    }
    {
        Weights f;
        f.Play(f.m);
        // The refills are 4.5 s apart, inside the 5 s the machine lasts without one. The last, at
        // 13.5 s, would carry it to 18.5 s, so it is still running when the 15 s check comes.
        for (float at : {4.5f, 9.0f, 13.5f}) {
            f.StepTo(at);
            f.m->AddScore();  // a caught bottle
        }
        f.StepTo(14.95f);
        EXPECT_FALSE(f.Won() || f.Lost());
        f.StepTo(15.05f);
        EXPECT_TRUE(f.Won());
    }
}

TEST(GymMachines, ABottleTappedLateInItsLifeStillScoresAndGoesWhenItsFadeEnds) {
    Weights f;
    f.Play(f.m);
    f.t.Step();
    ASSERT_GE(f.bottles->childCount(), 1);
    // The bottle appears during the step just made, so its age is counted from the beginning of
    // that step. The 9.8 s and 10.2 s stops then lie on either side of its 10 s life.
    const float thrown = Time::time() - TestEngine::kFrame;
    // A Ref and not a raw pointer: it turns false once the object is destroyed, which is what the
    // last checks ask.
    Ref<GameObject> bottle(f.bottles->GetChild(f.bottles->childCount() - 1)->gameObject());
    // Sets the value back to full before every step. Without that the machine would fail after 5
    // s, long before the bottle is 10 s old.
    auto keepUp = [&](float until) {
        while (Time::time() < thrown + until) {
            f.m->value = 1;
            f.t.Step();
        }
    };
    keepUp(9.8f);
    ASSERT_TRUE(bottle);
    // Taken just before the taps, so the later check counts only what they add: one sound for two
    // clicks.
    const size_t yeahs = f.t.LogCount("play sound:Yeah");
    bottle->GetComponent<Lv2NengLiangPingCtrl>()->Click();
    bottle->GetComponent<Lv2NengLiangPingCtrl>()->Click();  // one tap per bottle
    keepUp(10.2f);
    EXPECT_TRUE(bottle);  // past its 10 s removal
    keepUp(10.35f);
    EXPECT_EQ(f.t.LogCount("play sound:Yeah"), yeahs + 1);
    keepUp(10.7f);
    EXPECT_FALSE(bottle);  // removed once its fade ended
}

// ---- the trampoline ----

struct Trampoline : Bench {
    TanTiaoGame* m = nullptr;
    ProgressBar* bar = nullptr;
    std::vector<Transform*> slots;
    Trampoline(int slotCount) {
        t.Build([&] {
            BuildGym();
            GameObject* root = Node("蹦床Game");
            m = root->AddComponent<TanTiaoGame>();
            m->clockCtrl = MakeClock(root->transform());
            bar = MakeBar<ProgressBar>("Bar", root->transform());
            m->progressBar = bar;
            m->moveItemH = Node("Heroine", root->transform())->transform();
            m->renRotate = Node("Body", m->moveItemH.Get())->transform();
            m->moveLeftPos = Node("LeftEnd", root->transform())->transform();
            m->moveLeftPos->SetPosition({-3, 0, 0});
            m->moveRightPos = Node("RightEnd", root->transform())->transform();
            m->moveRightPos->SetPosition({3, 0, 0});
            m->qiQiuHidePos = Node("Hide", root->transform())->transform();
            m->qiQiuHidePos->SetPosition({0, -5, 0});
            m->qiQiuShowPos = Node("Show", root->transform())->transform();
            m->qiQiuShowPos->SetPosition({0, 3, 0});
            for (int i = 0; i < slotCount; ++i) {
                // The same transforms go to the game and to the test's own list, so a test can see
                // which slots are filled by looking at their children.
                slots.push_back(Node("Slot" + std::to_string(i), root->transform())->transform());
                m->qiQiuSlotArray.emplace_back(slots.back());
            }
            GameObject* balloon = Node("Balloon", root->transform());
            auto* item = balloon->AddComponent<QiQiuItem>();
            item->displayArray = {Node("Red", balloon->transform())->transform(), Node("Blue", balloon->transform())->transform()};
            m->qiQiuPrefabArray = {balloon};
        });
    }
    // Null for an empty slot, so the result has to be checked before use. The slot number is not
    // checked against the list.
    QiQiuItem* Balloon(int slot) const {
        return slots[slot]->childCount() ? slots[slot]->GetChild(0)->GetComponent<QiQiuItem>() : nullptr;
    }
};

TEST(GymMachines, TrampolineMovesWhileHeldWithinItsEndsAndTurnsToTheRight) {
    Trampoline f(1);
    f.Play(f.m);
    // The direction works only while the button is held, so the button goes down first and stays
    // down through both directions.
    Input::System().SetButton(0, true);
    f.m->moveDirection = 1;
    f.t.Advance(1);
    // One second takes her from 0 to about -2, so she moves 2 units a second. The next second
    // would reach -4, but the left end at -3 stops her.
    EXPECT_NEAR(f.m->moveItemH->position().x, -2, 0.05f);
    f.t.Advance(1);
    EXPECT_NEAR(f.m->moveItemH->position().x, -3, 1e-4f);  // stopped at the left end
    f.m->moveDirection = 2;
    f.t.Advance(0.5f);
    EXPECT_NEAR(f.m->moveItemH->position().x, -2, 0.05f);
    EXPECT_NEAR(f.m->renRotate->localEulerAngles().y, 180, 1e-3f);
    Input::System().SetButton(0, false);
    f.t.Step();
    // Read after the step that saw the release. From there on nothing may move her, so the later
    // comparison is exact and needs no tolerance.
    const float x = f.m->moveItemH->position().x;
    f.t.Advance(0.5f);
    EXPECT_EQ(f.m->moveDirection, 0);
    EXPECT_EQ(f.m->moveItemH->position().x, x);
}

TEST(GymMachines, TrampolineBalloonsFillEmptySlotsAndFiveTouchesWinAtTwentySeconds) {
    // Five touches win and four do not. The second run is needed to show that the 20 s decision
    // looks at the score and not just at the time.
    for (int touches : {4, 5}) {
        Trampoline f(1);
        f.Play(f.m);
        f.t.Step();
        ASSERT_TRUE(f.Balloon(0));  // the first on the first frame
        Ref<QiQiuItem> first(f.Balloon(0));
        // One slot: a touched balloon goes about 2 s after the touch, and the next comes at the next
        // 2 s round after that, so one balloon every 4 s.
        const float at[] = {0.5f, 4.5f, 8.5f, 12.5f, 16.5f};
        // Counted apart from the game, so each touch is checked on its own and a double count
        // would show at the touch that caused it.
        int scored = 0;
        for (int i = 0; i < touches; ++i) {
            f.StepTo(at[i]);
            QiQiuItem* b = f.Balloon(0);
            ASSERT_TRUE(b) << at[i];
            EXPECT_TRUE(i > 0 || b == first.Get());
            // The touch is called directly, without a collider, so the moment is exact and no
            // physics has to bring the heroine to the balloon.
            b->OnTriggerEnter2D(nullptr);
            b->OnTriggerEnter2D(nullptr);  // counts once
            EXPECT_EQ(f.m->score, ++scored);
            if (i == 0) {
                // The first balloon was touched at 0.5 s and leaves at 2.5 s. At 2.2 s the 2 s
                // round has passed without adding a second one to the taken slot; at 3.0 s the
                // slot is empty and waits for the round at 4 s.
                f.StepTo(2.2f);  // the round at 2 s found the slot taken
                EXPECT_EQ(f.slots[0]->childCount(), 1);
                EXPECT_TRUE(first);
                f.StepTo(3.0f);  // gone 2 s after its touch; nothing until the round at 4 s
                EXPECT_EQ(f.slots[0]->childCount(), 0);
                EXPECT_FALSE(first);
            }
        }
        if (touches == 5) {
            // The fifth touch is at 16.5 s, so the bar goes at 17.0 s. The checks at 16.95 s and
            // 17.05 s enclose that moment.
            f.StepTo(at[4] + 0.45f);
            EXPECT_TRUE(f.bar->isShowing);
            f.StepTo(at[4] + 0.55f);
            EXPECT_FALSE(f.bar->isShowing);  // hidden 0.5 s after the fifth
        }
        EXPECT_EQ(scored, touches);
        f.StepTo(19.95f);
        EXPECT_FALSE(f.Won() || f.Lost());
        f.StepTo(20.05f);
        EXPECT_EQ(f.Won(), touches == 5) << touches;
        EXPECT_EQ(f.Lost(), touches == 4) << touches;
    }
}

TEST(GymMachines, ABalloonTouchedJustBeforeItsLeaveScoresOneTouchedAfterItDoesNot) {
    // A balloon leaves at 5 s. A tenth of a second before it the touch scores, a tenth after it
    // the touch is ignored.
    for (float age : {4.9f, 5.1f}) {
        Trampoline f(1);
        f.Play(f.m);
        f.t.Step();
        QiQiuItem* b = f.Balloon(0);
        ASSERT_TRUE(b);
        // Steps from the balloon's own birth, not from Play, since it is the balloon's age that
        // decides.
        const float born = Time::time() - TestEngine::kFrame;
        while (Time::time() < born + age) f.t.Step();
        b->OnTriggerEnter2D(nullptr);
        // The expected score follows the same 5 s limit, so one body serves both ages.
        EXPECT_EQ(f.m->score, age < 5 ? 1 : 0) << age;
    }
}

}  // namespace
