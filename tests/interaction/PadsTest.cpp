// The touch pad, the touch area, the hold button, the pop and the two value drags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/pads/ClickBoom.h"
#include "interaction/pads/DragWithFloatValue.h"
#include "interaction/pads/DragWithFloatValue2.h"
#include "interaction/pads/MyTouchPad.h"
#include "interaction/pads/TouchAreaBase.h"
#include "interaction/pads/TouchBtn.h"
#include "tests/interaction/ControlsFixture.h"
#include "ui/steps/UIInteractiveItem.h"
#include "ui/steps/UIInteractiveManager.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as fully opaque, so an expectation of 1 also holds before
// any fade has added a group, while an expectation of 0 can pass only once a group exists.
float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// The event needs both enough time and enough movement. At 0.12 s a move of 6 px raises it and one
// of 4 px does not; 6 px after 0.05 s is too early, and 0.5 s of holding still raises nothing.
TEST(MyTouchPad, RaisesOnMovementAfterTheIntervalOnly) {
    struct Row {
        float wait;    // seconds after the press
        float pixels;  // then moved by
        int events;
    };
    for (Row r : {Row{0.5f, 0, 0}, Row{0.12f, 6, 1}, Row{0.12f, 4, 0}, Row{0.05f, 6, 0}}) {
        ControlsScene s;
        MyTouchPad* pad = nullptr;
        int events = 0;
        s.t.Build([&] {
            pad = s.Area("Pad", {0, 0})->AddComponent<MyTouchPad>();
            pad->touchEvent.AddListener([&] { ++events; });
        });
        s.t.Step();
        pad->Play();
        // This half second lies between Play and the press. If the interval were counted from
        // Play, the 0.05 s row would already be past it and would raise an event, so that row pins
        // the count to the press.
        s.t.Advance(0.5f);
        s.Press({960, 540});
        // One frame is held back because the following Move takes a frame itself; the pointer then
        // moves r.wait seconds after the press.
        s.t.Advance(r.wait - TestEngine::kFrame);
        if (r.pixels > 0) s.Move({960 + r.pixels, 540});
        EXPECT_EQ(events, r.events) << r.wait << " " << r.pixels;
        pad->Stop();
        // The pointer is still down here, and both the 0.2 s and the long move would be enough to
        // raise the event, so an unchanged count shows that Stop ends the reporting even in
        // mid-press.
        s.Move({1060, 540});
        s.t.Advance(0.2f);
        EXPECT_EQ(events, r.events) << "stopped";
    }
}

// Movements are differences from the previous pointer position, not from the press: (960, 540) to
// (970, 535) gives (10, -5), and on to (950, 545) gives (-20, 10). The repeated position and the
// move after the release add no entry, which leaves two.
TEST(TouchAreaBase, ReportsEachMovementWhilePressed) {
    ControlsScene s;
    std::vector<Vector3> moves;
    s.t.Build([&] { s.Area("Area", {0, 0})->AddComponent<TouchAreaBase>()->OnTouch.AddListener([&](Vector3 d) { moves.push_back(d); }); });
    s.t.Step();
    s.Press({960, 540});
    s.t.Step();
    s.Move({970, 535});
    s.Move({970, 535});
    s.Move({950, 545});
    s.Release();
    s.Move({900, 500});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], (Vector3{10, -5, 0}));
    EXPECT_EQ(moves[1], (Vector3{-20, 10, 0}));
}

// The value grows by a third per second held, so 3 s fill it. One second gives 1/3, the pause adds
// nothing, and two more seconds reach 1. The second hold counts although Play is called just once.
TEST(TouchBtn, HoldsAddUpToTheTouchTimeWithTheHintAtEachRelease) {
    ControlsScene s;
    Guide* guide = s.Hints();
    TouchBtn* button = nullptr;
    std::vector<float> values;
    s.t.Build([&] {
        button = s.Area("Button", {300, 0})->AddComponent<TouchBtn>();
        button->valueChangeEvent.AddListener([&](float v) { values.push_back(v); });
    });
    s.t.Step();
    button->Play();
    EXPECT_TRUE(guide->hand->gameObject()->activeSelf());
    // The hint is ended by hand so that the hand being active after the release can come only from
    // that release, not from the earlier Play.
    guide->End();
    s.Press(DragScene::Screen(3, 0));
    s.t.Advance(1 - TestEngine::kFrame);
    s.Release();
    EXPECT_NEAR(button->value, 1.0f / 3, 0.01f);
    EXPECT_FALSE(button->isPlaying);
    EXPECT_TRUE(guide->hand->gameObject()->activeSelf());  // the hint again at the release
    EXPECT_NEAR(guide->hand->position().x, 3, kEps);
    guide->End();
    s.t.Advance(0.5f);
    EXPECT_NEAR(button->value, 1.0f / 3, 0.01f);  // kept between holds
    s.Press(DragScene::Screen(3, 0));
    s.t.Advance(2);
    s.Release();
    EXPECT_GE(button->value, 1.0f);
    // The value may pass 1 by part of a frame's growth but must not keep rising; 0.01 is about
    // 0.03 s of holding.
    EXPECT_LT(button->value, 1.0f + 0.01f);
    const size_t count = values.size();
    s.Press(DragScene::Screen(3, 0));
    s.t.Advance(0.5f);
    EXPECT_EQ(values.size(), count);  // full: nothing more
}

// The pop has two ways in: a press on the bubble, or a press elsewhere that slides onto it. Either
// way the second press must do nothing, which the single sound line and the single effect copy
// show.
TEST(ClickBoom, PopsOnceByPressOrSlideIn) {
    for (bool slide : {false, true}) {
        ControlsScene s;
        ClickBoom* boom = nullptr;
        GameObject* effect = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Area("Bubble", {0, 0});
            boom = g->AddComponent<ClickBoom>();
            boom->soundName = "pop";
            effect = s.Node("Sparkle", {0, 0});
            // The effect template is an inactive node of the scene. Its own name lacks the
            // "(Clone)" suffix, so the count below sees just the copies made from it.
            effect->SetActive(false);
            boom->effectPrefab = effect;
        });
        s.t.Step();
        if (slide) {
            s.Press(DragScene::Screen(5, 4));
            s.Move(DragScene::Screen(0, 0));
        } else {
            s.Press(DragScene::Screen(0, 0));
        }
        s.Release();
        s.Press(DragScene::Screen(0, 0));
        s.Release();
        EXPECT_EQ(s.t.LogCount("play sound:pop"), 1u) << slide;
        EXPECT_TRUE(boom->isTrigger);
        s.t.Advance(0.55f);
        EXPECT_NEAR(boom->transform()->localScale().x, 0.1f, kEps);
        EXPECT_FLOAT_EQ(Alpha(boom->transform()), 0);
        size_t copies = 0;
        for (Transform* c : s.panel->Children()) copies += c->gameObject()->name == "Sparkle(Clone)";
        EXPECT_EQ(copies, 1u) << slide;
    }
}

// A step sequence of three plain steps on a panel, not yet playing.
UIInteractiveManager* Steps(ControlsScene& s) {
    UIInteractiveManager* steps = nullptr;
    s.t.Build([&] {
        GameObject* panel = s.Node("Steps", {0, 0});
        steps = panel->AddComponent<UIInteractiveManager>();
        steps->AutoPlayFirst = false;
        for (int i = 0; i < 3; ++i) s.Node("Step", {0, 0}, panel->transform())->AddComponent<UIInteractiveItem>();
    });
    s.t.Step();
    // The sequence is started here, after the frame that lets its steps set up, so callers get it
    // running at its first step. One advance then reads as currentIndex 1, two as 2.
    steps->Play();
    return steps;
}

TEST(DragWithFloatValue, TenStepsFadeTheTargetAndFinishOnce) {
    ControlsScene s;
    ProgressBar* bar = s.Bar();
    UIInteractiveManager* steps = Steps(s);
    DragWithFloatValue* drag = nullptr;
    Transform* target = nullptr;
    int finished = 0;
    s.t.Build([&] {
        GameObject* g = s.Node("Wipe", {0, 0});
        target = s.Node("Dirt", {0, 0}, g->transform())->transform();
        drag = g->AddComponent<DragWithFloatValue>();
        drag->UI = steps->transform();
        drag->targetItem = target;
        drag->finEvent.AddListener([&] { ++finished; });
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(target), 1);  // fades out with the value
    for (int i = 1; i <= 9; ++i) {
        drag->FloatValueAdd();
        // The fade runs over time, so alpha is read after 0.12 s, when it has reached the value of
        // this call.
        s.t.Advance(0.12f);
        EXPECT_NEAR(Alpha(target), 1 - 0.1f * i, kEps) << i;
    }
    EXPECT_TRUE(bar->isShowing);
    const float start = Time::time();
    drag->FloatValueAdd();  // the tenth: in single precision slightly above 1
    EXPECT_GE(drag->floatValue, 1.0f);
    EXPECT_FALSE(bar->isShowing);
    drag->FloatValueAdd();  // an eleventh does nothing
    EXPECT_TRUE(s.t.LogContains("FloatValueAdd: already full"));
    s.t.Advance(0.45f);
    EXPECT_FALSE(s.t.LogContains("play sound:小成功"));
    s.t.Advance(0.1f);
    EXPECT_TRUE(s.t.LogContains("play sound:小成功"));
    // The wait is computed from the time of the tenth call, so it ends 1.02 s after that call
    // however many frames the earlier waits took. That is just past the first advance and well
    // before the second.
    s.t.Advance(start + 1.02f - Time::time());
    EXPECT_EQ(steps->currentIndex, 1);
    EXPECT_EQ(finished, 0);
    s.t.Advance(2);  // finMsgDelayTime
    EXPECT_EQ(steps->currentIndex, 2);
    EXPECT_EQ(finished, 1);
    s.t.Advance(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(s.t.LogCount("play sound:小成功"), 1u);
}

// Both the bar and the step sequence are optional. The missing sequence would be used twice on
// completion, yet it is logged once, and finEvent still arrives. With a delay of 0 it is due at 1
// s, inside the 1.1 s waited.
TEST(DragWithFloatValue, WithoutABarOrStepsOneLineEachAndTheRestWorks) {
    ControlsScene s;
    DragWithFloatValue* drag = nullptr;
    int finished = 0;
    s.t.Build([&] {
        drag = s.Node("Wipe", {0, 0})->AddComponent<DragWithFloatValue>();
        drag->finMsgDelayTime = 0;
        drag->finEvent.AddListener([&] { ++finished; });
    });
    s.t.Step();
    for (int i = 0; i < 10; ++i) drag->FloatValueAdd();
    s.t.Advance(1.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(s.t.LogCount("progressBar is null"), 1u);
    EXPECT_EQ(s.t.LogCount("UIInteractiveManager is null"), 1u);
}

// The shown items take the value as their alpha and the hidden ones take 1 minus it, so three
// calls give 0.3 and 0.7. At the tenth call the drag stops playing and the active flags are
// switched at once, while the bar and the guide fade out slightly later.
TEST(DragWithFloatValue2, CrossFadesThenSwitchesAndFinishesWithBothStepsAtOneSecond) {
    ControlsScene s;
    ProgressBar* bar = s.Bar();
    UIInteractiveManager* steps = Steps(s);
    DragWithFloatValue2* drag = nullptr;
    Transform *shown = nullptr, *hidden = nullptr, *guideUI = nullptr;
    int finished = 0;
    s.t.Build([&] {
        GameObject* g = s.Node("Fill", {0, 0});
        shown = s.Node("Full", {0, 0}, g->transform())->transform();
        hidden = s.Node("Empty", {0, 0}, g->transform())->transform();
        guideUI = s.Node("GuideUI", {0, 0}, g->transform())->transform();
        drag = g->AddComponent<DragWithFloatValue2>();
        drag->UI = steps->transform();
        drag->displayItems = {shown};
        drag->hideItems = {hidden};
        drag->guideUI = guideUI;
        drag->finEvent.AddListener([&] { ++finished; });
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(guideUI), 0);
    drag->Play();
    EXPECT_TRUE(drag->isPlaying);
    EXPECT_FLOAT_EQ(Alpha(guideUI), 1);
    for (int i = 0; i < 3; ++i) drag->FloatValueAdd();
    s.t.Advance(0.12f);
    EXPECT_NEAR(Alpha(shown), 0.3f, kEps);
    EXPECT_NEAR(Alpha(hidden), 0.7f, kEps);
    for (int i = 0; i < 7; ++i) drag->FloatValueAdd();
    EXPECT_FALSE(drag->isPlaying);
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_TRUE(bar->isShowing);
    s.t.Advance(0.25f);
    EXPECT_FALSE(bar->isShowing);  // full, hidden 0.2 s later
    EXPECT_FLOAT_EQ(Alpha(guideUI), 0);
    // Together with the 0.25 s above this reaches 1.05 s after the tenth call, where both step
    // advances and finEvent are already done, with no second delay between them.
    s.t.Advance(0.8f);
    EXPECT_EQ(steps->currentIndex, 2);  // both steps at 1 s
    EXPECT_EQ(finished, 1);
    drag->FloatValueAdd();
    s.t.Advance(1.5f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
