// The count-down panels and the comic panel: their steps in time, their end once, and what cancels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/countdown/ComicShow.h"
#include "minigames/countdown/CountDown.h"
#include "minigames/countdown/CountDown2.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Steps 1/60 s frames until `seconds` of game time have passed since `start`.
void StepTo(TestEngine& t, float start, float seconds, float dt = TestEngine::kFrame) {
    while (Time::time() < start + seconds) t.Step(dt);
}

// Counts the plays of one sound since the scene began. The number is cumulative, so the tests
// compare running totals, not the plays since the last check.
size_t Sounds(const TestEngine& t, const std::string& name) { return t.LogCount("play sound:" + name); }

// A count-down panel with a chosen number of items, wired to both of its ways of reporting the
// end: a message sent by name to another object and an event. The receiver's isPlaying flag starts
// true and the "Stop" message clears it, which lets the event listener tell whether the message
// came first.
struct Panel {
    TestEngine t;
    CountDown* countDown = nullptr;
    CountDown2* stopped = nullptr;  // the receiver of the finish message
    int events = 0;
    bool messageBeforeEvent = false;

    explicit Panel(int items) {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("CountDown");
            countDown = g->AddComponent<CountDown>();
            // Three items are named N3, N2 and N1, in the order they are shown.
            for (int i = 0; i < items; ++i)
                countDown->itemDisplayInOrder.displayArray.emplace_back(
                    GameObject::CreateUI("N" + std::to_string(3 - i), g->transform())->transform());
            stopped = GameObject::Create("Receiver")->AddComponent<CountDown2>();
            stopped->isPlaying = true;
            stopped->SetEnabled(false);  // a flag to read, not a running timer
            countDown->finishMessage = MyMessage(stopped->gameObject(), "Stop", "", nullptr);
        });
        countDown->finishEvent.AddListener([this] {
            ++events;
            // Read at the moment of the event: a cleared flag means the message has already been
            // delivered.
            messageBeforeEvent = !stopped->isPlaying;
        });
        t.Step();
    }
};

TEST(CountDown, ThreeItemsKeepTheLastAndFinishAfterFourSeconds) {
    Panel p(3);
    p.t.Step(0.5f * TestEngine::kFrame);  // off the frame grid
    const float start = Time::time();
    p.countDown->Play();
    // (seconds after Play, index shown, "3倒数" plays so far, ends so far)
    struct Row {
        float at;
        int index;
        size_t sounds;
        int events;
    };
    // The index moves on once a second and ends at 3, one past the last item's index of 2, where
    // it stays. Only the first two steps sound. The end comes one second after the index reaches
    // 3, and the row at 6 s shows that it is not repeated.
    for (Row r : {Row{0.05f, 0, 1, 0}, Row{1.02f, 1, 2, 0}, Row{2.02f, 2, 2, 0}, Row{3.02f, 3, 2, 0}, Row{3.98f, 3, 2, 0},
                  Row{4.02f, 3, 2, 1}, Row{6.0f, 3, 2, 1}}) {
        // StepTo stops on the first frame at or after the target, up to 1/60 s late. A check at
        // 3.98 s therefore still falls before 4 s, and one at 4.02 s falls after it.
        StepTo(p.t, start, r.at);
        EXPECT_EQ(p.countDown->itemDisplayInOrder.currentIndex, r.index) << r.at;
        EXPECT_EQ(Sounds(p.t, CountDown::kSound), r.sounds) << r.at;
        EXPECT_EQ(p.events, r.events) << r.at;
    }
    EXPECT_TRUE(p.messageBeforeEvent);
}

// With no items only the closing second is left, so the end comes at 1 s where three items give 3
// + 1 = 4 s.
TEST(CountDown, AnEmptyDisplaySoundsOnceAndEndsAfterOneSecond) {
    Panel p(0);
    const float start = Time::time();
    p.countDown->Play();
    StepTo(p.t, start, 0.98f);
    EXPECT_EQ(p.events, 0);
    StepTo(p.t, start, 1.02f);
    EXPECT_EQ(p.events, 1);
    EXPECT_EQ(Sounds(p.t, CountDown::kSound), 1u);
}

TEST(CountDown, AnEarlyFinishCancelsEveryStepOfBothPlays) {
    Panel p(3);
    const float start = Time::time();
    p.countDown->Play();
    StepTo(p.t, start, 0.3f);
    p.countDown->Play();  // a second set of steps
    StepTo(p.t, start, 0.6f);
    p.countDown->Finish();
    // Left alone, the two plays would have ended at about 4 s and 4.3 s. Running on to 8 s shows
    // that neither adds a second end, moves the index or sounds again.
    StepTo(p.t, start, 8);
    EXPECT_EQ(p.events, 1);
    EXPECT_EQ(p.countDown->itemDisplayInOrder.currentIndex, 0);
    EXPECT_EQ(Sounds(p.t, CountDown::kSound), 2u);  // the two Plays only
}

// A CountDown2 with its text and a counter on its finish event. The game time is set inside the
// build, before the first frame runs.
struct Timer {
    TestEngine t;
    CountDown2* timer = nullptr;
    Text* text = nullptr;
    int events = 0;

    explicit Timer(float gameTime) {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Timer");
            timer = g->AddComponent<CountDown2>();
            timer->gameTime = gameTime;
            text = GameObject::CreateUI("TimeText", g->transform())->AddComponent<Text>();
            timer->timeTxt = text;
        });
        timer->finishEvent.AddListener([this] { ++events; });
        t.Step();
        t.Step(0.5f * TestEngine::kFrame);
    }
};

TEST(CountDown2, SixtyCountsDownOnceASecondAndFinishesOnceOnTheChangeToZero) {
    Timer c(60);
    const float start = Time::time();
    c.timer->Play();
    EXPECT_EQ(c.text->text(), "60");
    // The change to 59 starts just after 0.5 s (nearest whole number) and shows 0.3 s later.
    struct Row {
        float at;
        const char* shown;
        int events;
    };
    // The finish event belongs to the change to zero, not to the text. That change starts at about
    // 59.5 s, when the time left rounds to 0, and the "0" appears 0.3 s later, so at 59.55 s the
    // event has fired while "1" still shows.
    for (Row r : {Row{0.45f, "60", 0}, Row{0.78f, "60", 0}, Row{0.85f, "59", 0}, Row{1.78f, "59", 0}, Row{1.85f, "58", 0},
                  Row{59.45f, "1", 0}, Row{59.55f, "1", 1}, Row{59.85f, "0", 1}, Row{63, "0", 1}}) {
        StepTo(c.t, start, r.at);
        EXPECT_EQ(c.text->text(), r.shown) << r.at;
        EXPECT_EQ(c.events, r.events) << r.at;
    }
    // The opening "60" makes no sound of its own; the changes to 59 down to 0 are the 60 that do.
    EXPECT_EQ(Sounds(c.t, CountDown::kSound), 60u);  // one a change, 60 changes
    EXPECT_FALSE(c.timer->isPlaying);
}

TEST(CountDown2, AboveNineHundredNinetyNineShowsTheValueThenHoldsAt999) {
    // The text first shows the full 1200, then the displayed number is capped at 999 until the
    // time left rounds to less than that.
    Timer c(1200);
    const float start = Time::time();
    c.timer->Play();
    EXPECT_EQ(c.text->text(), "1200");
    StepTo(c.t, start, 0.4f);
    EXPECT_EQ(c.text->text(), "999");
    // Steps of 0.1 s keep this long stretch to about 2,000 frames instead of 12,000. Even a full
    // step late, 998.6 s are left, which still rounds to 999.
    StepTo(c.t, start, 201.3f, 0.1f);  // 998.7 left: still 999
    EXPECT_EQ(c.text->text(), "999");
    // The drop from 1200 to 999 is one change and sounds once; the seconds hidden behind the cap
    // are silent.
    EXPECT_EQ(Sounds(c.t, CountDown::kSound), 1u);
    StepTo(c.t, start, 202.0f, 0.1f);  // 998.0 left
    // The change starts when 998.5 s are left, at 201.5 s, and shows at about 201.8 s, so it is
    // visible by now.
    EXPECT_EQ(c.text->text(), "998");
}

TEST(CountDown2, FollowsTheTimeScaleAndStopSendsNothing) {
    Timer c(60);
    Time::SetTimeScale(0.5f);
    const float start = Time::unscaledTime();
    c.timer->Play();
    // Scaled, the change to 59 shows at 0.8 s: 1.6 s of real time at half speed.
    while (Time::unscaledTime() < start + 1.55f) c.t.Step();
    EXPECT_EQ(c.text->text(), "60");
    while (Time::unscaledTime() < start + 1.65f) c.t.Step();
    EXPECT_EQ(c.text->text(), "59");
    // Back at full speed, the 70 s below are longer than the roughly 59 s left, so a timer that
    // was still running would reach zero and send its event.
    Time::SetTimeScale(1);
    c.timer->Stop();
    c.t.Advance(70);
    EXPECT_EQ(c.events, 0);
    EXPECT_EQ(c.text->text(), "59");
}

// Follows one close from the first tap: the words hide at once, the panel about half a second
// later, and the message goes out at 1 s. A second tap at 0.4 s must change none of this.
TEST(ComicShow, TwoTapsWithinASecondCloseOnceAndSendOnceASecondAfterTheFirst) {
    TestEngine t;
    ComicShow* comic = nullptr;
    Button* close = nullptr;
    ViewItemDisplay* text = nullptr;
    CountDown* receiver = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Comic");
        g->AddComponent<ViewItemDisplay>();
        comic = g->AddComponent<ComicShow>();
        GameObject* words = GameObject::CreateUI("Words", g->transform());
        text = words->AddComponent<ViewItemDisplay>();
        comic->wenZiView = words->transform();
        GameObject* area = GameObject::CreateUI("CloseArea", g->transform());
        close = area->AddComponent<Button>();
        comic->wenZiViewCloseBtn = area->transform();
        // The receiver has no items, so each "Play" it gets adds exactly one sound, and counting
        // that sound counts the messages.
        receiver = GameObject::Create("Next")->AddComponent<CountDown>();  // its Play sounds "3倒数"
        comic->finMsg = MyMessage(receiver->gameObject(), "Play", "", nullptr);
    });
    t.Advance(1.2f);
    comic->Play();
    t.Advance(2);  // both shows have ended
    EXPECT_TRUE(comic->GetComponent<ViewItemDisplay>()->isShowing());
    EXPECT_TRUE(text->isShowing());
    t.Step(0.5f * TestEngine::kFrame);
    const float first = Time::time();
    close->onClick.Invoke();
    EXPECT_FALSE(text->isShowing());
    StepTo(t, first, 0.4f);
    close->onClick.Invoke();  // within 1 s: ignored
    EXPECT_TRUE(comic->GetComponent<ViewItemDisplay>()->isShowing());
    StepTo(t, first, 0.55f);
    EXPECT_FALSE(comic->GetComponent<ViewItemDisplay>()->isShowing());
    StepTo(t, first, 0.98f);
    EXPECT_EQ(Sounds(t, CountDown::kSound), 0u);
    // The second is measured from the first tap. Had the second tap restarted it, the message
    // would come only at about 1.4 s.
    StepTo(t, first, 1.02f);
    EXPECT_EQ(Sounds(t, CountDown::kSound), 1u);
    StepTo(t, first, 3);
    EXPECT_EQ(Sounds(t, CountDown::kSound), 1u);
    // The ignored tap does not click either.
    EXPECT_EQ(Sounds(t, "click_btn"), 1u);
}

// Covers two starting points of EditorInit: a comic without a close area, which gets a new one,
// and a comic whose area is a bare transform, which is kept and given the parts it lacks. No frame
// is stepped, so everything checked here was made by the call itself.
TEST(ComicShow, EditorInitMakesAFullScreenTransparentCloseButton) {
    TestEngine t;
    ComicShow* made = nullptr;
    ComicShow* kept = nullptr;
    Transform* bare = nullptr;
    t.Build([&] {
        made = GameObject::CreateUI("Comic1")->AddComponent<ComicShow>();
        made->wenZiView = GameObject::CreateUI("Words", made->transform())->transform();
        made->EditorInit();
        kept = GameObject::CreateUI("Comic2")->AddComponent<ComicShow>();
        bare = GameObject::CreateUI("Tap", kept->transform())->transform();
        kept->wenZiViewCloseBtn = bare;
        kept->EditorInit();
    });
    // Fatal on failure, because the lines below dereference the button.
    ASSERT_TRUE(made->wenZiViewCloseBtn);
    EXPECT_EQ(made->wenZiViewCloseBtn->gameObject()->name, "nextBtn");
    EXPECT_EQ(made->GetComponent<ViewItemDisplay>()->displayAnimType, DisplayAnimType::Fade);
    EXPECT_TRUE(made->wenZiView->GetComponent<ViewItemDisplay>());
    EXPECT_EQ(kept->wenZiViewCloseBtn.Get(), bare);
    for (Transform* area : {made->wenZiViewCloseBtn.Get(), bare}) {
        EXPECT_TRUE(area->GetComponent<Button>());
        ASSERT_TRUE(area->GetComponent<Image>());
        // The Image is present but fully transparent, so the area covers the comic without hiding
        // it.
        EXPECT_EQ(area->GetComponent<Image>()->color().a, 0);
        auto* rect = static_cast<RectTransform*>(area);
        // Anchors at (0, 0) and (1, 1) stretch the area with its parent, whatever the screen size.
        EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
        EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    }
}

}  // namespace
