// The oven knob, the two stirring controls, the stirring cross-fade, the handle on a circle and the
// slot turned by a value. The knob's and pivots' angles are world z angles, 0 to 360.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "interaction/knobs/RotateBtn.h"
#include "interaction/knobs/RotateRangeCtrl.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "interaction/knobs/RotatingTouchControl2.h"
#include "interaction/knobs/RotatingTouchValueEvent.h"
#include "tests/interaction/ControlsFixture.h"
#include "ui/anims/UIFadeAnim.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as opaque, so a result of 1 does not prove that a group
// exists, while 0 does.
float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// The screen point at `radius` world units from the origin in the direction `degrees`
// counter-clockwise from straight up.
Vector2 FromUp(float degrees, float radius = 2) {
    // The minus on the sine makes growing degrees go left, the same way a positive z angle turns
    // the up direction. FromUp(90, 3) is the world point (-3, 0), and the z expected for a knob
    // following that pointer is 90.
    const float r = degrees * Mathf::Deg2Rad;
    return DragScene::Screen(-std::sin(r) * radius, std::cos(r) * radius);
}

struct KnobScene : ControlsScene {
    OvenKnobCtrl* knob = nullptr;
    Transform *slot = nullptr, *pack = nullptr, *indicator = nullptr;
    int finished = 0;

    // The window runs from start down to end, through 0 when start is the smaller side of the
    // circle: 120/60 takes in 90 but not 0, and 10/350 takes in 0 and 355 but not 180.
    KnobScene(float start, float end) {
        t.Build([&] {
            GameObject* g = Node("Oven", {0, 0});
            knob = g->AddComponent<OvenKnobCtrl>();
            slot = Node("Knob", {0, 0}, g->transform())->transform();
            pack = Node("Indicators", {0, 0}, g->transform())->transform();
            indicator = Node("Indicator", {0, 0}, pack)->transform();
            // Without this the blink could begin by itself, and the indicator test could not tell
            // a blink started by the knob entering the window.
            indicator->gameObject()->AddComponent<UIFadeAnim>()->AutoStart = false;
            Transform* a = Node("StartMark", {0, 0}, g->transform())->transform();
            Transform* b = Node("EndMark", {0, 0}, g->transform())->transform();
            a->SetEulerAngles({0, 0, start});
            b->SetEulerAngles({0, 0, end});
            knob->rotateSlot = slot;
            knob->biaoShiPack = pack;
            knob->biaoShi = indicator;
            knob->startPos = a;
            knob->endPos = b;
            // The listener holds this scene's address, so a scene has to stay where it was
            // constructed and must not be copied or moved.
            knob->finEvent.AddListener([this] { ++finished; });
        });
        t.Step();
    }
    // A press anywhere, the knob put at the angle while held, and the release.
    void ReleaseAt(float z) {
        // The order matters: a held pointer turns the knob towards itself, so an angle set before
        // the press would be lost. Set afterwards, it is the angle the release is judged by,
        // wherever the pointer is.
        Press({100, 100});
        slot->SetEulerAngles({0, 0, z});
        Release();
    }
};

TEST(OvenKnobCtrl, AReleaseInsideTheWindowFinishesAndOutsideGoesOn) {
    struct Row {
        float start, end, z;
        bool finishes;
    };
    for (Row r : {Row{120, 60, 120, true}, Row{120, 60, 60, true},  // exactly on a mark
                  Row{120, 60, 90, true}, Row{120, 60, 0, false}, Row{120, 60, 130, false}, Row{120, 60, 59, false},
                  // a window across 0/360
                  Row{10, 350, 0, true}, Row{10, 350, 355, true}, Row{10, 350, 10, true}, Row{10, 350, 350, true},
                  Row{10, 350, 180, false}, Row{10, 350, 20, false}}) {
        // Each row gets a scene of its own, because a finish ends the play and both the finish
        // count and the log add up over a scene's life.
        KnobScene s(r.start, r.end);
        EXPECT_FLOAT_EQ(Alpha(s.pack), 0);
        s.knob->Play();
        s.ReleaseAt(r.z);
        const std::string row = std::to_string(r.start) + "/" + std::to_string(r.end) + " at " + std::to_string(r.z);
        EXPECT_EQ(s.finished, r.finishes ? 1 : 0) << row;
        // A release outside the window leaves the knob playing, so the player can take hold of it
        // again without another Play.
        EXPECT_EQ(s.knob->isPlaying, !r.finishes) << row;
        EXPECT_EQ(s.t.LogContains("UnFinish"), !r.finishes) << row;
        EXPECT_TRUE(s.t.LogContains("rotateSlot:"));
    }
}

TEST(OvenKnobCtrl, TheKnobFollowsThePointerFromAnywhere) {
    KnobScene s(120, 60);
    s.knob->Play();
    // The radius changes between the two positions, 3 and then 1, to show that the direction from
    // the knob decides the angle and the distance does not.
    s.Press(FromUp(90, 3));  // left of the knob
    EXPECT_NEAR(s.slot->eulerAngles().z, 90, 0.01f);
    s.Move(FromUp(200, 1));
    EXPECT_NEAR(s.slot->eulerAngles().z, 200, 0.01f);
    // A pointer exactly on the knob turns nothing.
    s.Move(DragScene::Screen(0, 0));
    // With the pointer on the pivot the direction has no length and gives no angle. The last
    // angle, 200, has to stay, and the rotation must not pick up a NaN, which would spread to
    // whatever is computed from it.
    EXPECT_NEAR(s.slot->eulerAngles().z, 200, 0.01f);
    EXPECT_FALSE(std::isnan(s.slot->rotation().w));
    // The knob still stands at 200 here, outside 120 to 60, so this release cannot finish it.
    s.Release();
    EXPECT_TRUE(s.t.LogContains("UnFinish"));
    EXPECT_TRUE(s.knob->isPlaying);
}

TEST(OvenKnobCtrl, WithTheKnobInsideATapFinishesIt) {
    // A tap may turn the knob to the pointer before it is judged. Both places are chosen to keep
    // it inside 120 to 60: the centre leaves it at 90, and the far point lies in the direction
    // 100.
    for (Vector2 tap : {DragScene::Screen(0, 0), FromUp(100, 4)}) {  // on the knob, far off inside the window
        KnobScene s(120, 60);
        s.knob->Play();
        s.slot->SetEulerAngles({0, 0, 90});
        s.t.Click(tap);
        EXPECT_EQ(s.finished, 1);
        EXPECT_TRUE(s.t.LogContains("Finish"));
    }
}

TEST(OvenKnobCtrl, TheTurningSoundPlaysAtMostOncePerTenthOfASecondAndTheIndicatorBlinksInside) {
    KnobScene s(120, 60);
    s.knob->Play();
    s.Press(FromUp(0));
    // These thirty degrees stay below the window's lower mark at 60, so the indicator must still
    // be steady afterwards. With 0.1 s between sounds, 0.5 s has room for five; the lower bound of
    // four allows for gaps that round up to a whole frame.
    for (int i = 1; i <= 30; ++i) s.Move(FromUp(static_cast<float>(i)));  // a degree a frame for 0.5 s
    const size_t sounds = s.t.LogCount("play sound:旋钮");
    EXPECT_GE(sounds, 4u);
    EXPECT_LE(sounds, 5u);
    EXPECT_FALSE(s.indicator->gameObject()->GetComponent<UIFadeAnim>()->isPlaying);
    EXPECT_FLOAT_EQ(Alpha(s.indicator), 1);
    s.Move(FromUp(90));
    EXPECT_TRUE(s.indicator->gameObject()->GetComponent<UIFadeAnim>()->isPlaying);
}

// From 300 the way forward to 360 is 60 degrees. Halfway through the second the angle must lie
// between 300 and 359; a turn back through 180 would already be below 300 and fail.
TEST(OvenKnobCtrl, Back0EndsAtZeroGoingForward) {
    KnobScene s(120, 60);
    s.slot->SetEulerAngles({0, 0, 300});
    s.knob->Back0(1);
    s.t.Advance(0.5f);
    const float mid = s.slot->eulerAngles().z;
    EXPECT_GT(mid, 300);
    EXPECT_LT(mid, 359);
    s.t.Advance(0.6f);
    const float end = s.slot->eulerAngles().z;
    // The end may read as a hair above 0 or a hair below 360, which are the same direction, so
    // both are accepted.
    EXPECT_TRUE(end < 0.01f || end > 359.99f) << end;
}

struct StirScene : ControlsScene {
    RotatingTouchControl* control = nullptr;
    Transform *item = nullptr, *raw = nullptr, *cooked = nullptr;
    int finished = 0;
    // One value arrives per counted turn, so the size of this list serves as the turn count.
    std::vector<float> values;

    explicit StirScene(bool withBar) {
        // The bar is optional so that the same scene can also check the control when no progress
        // bar exists.
        if (withBar) Bar();
        t.Build([&] {
            GameObject* g = Area("Pot", {0, 0});
            control = g->AddComponent<RotatingTouchControl>();
            item = Node("Spoon", {0, 0}, g->transform())->transform();
            control->rotateItem = item;
            control->finEvent.AddListener([this] { ++finished; });
            control->ValueChangeEvent.AddListener([this](float v) { values.push_back(v); });
            raw = Node("Raw", {0, 0}, g->transform())->transform();
            cooked = Node("Cooked", {0, 0}, g->transform())->transform();
            // The cross-fade sits on the control's own object and is given just its two items; no
            // reference to the control is assigned here.
            auto* fade = g->AddComponent<RotatingTouchValueEvent>();
            fade->ToHideItem = raw;
            fade->ToShowItem = cooked;
        });
        t.Step();
    }
};

TEST(RotatingTouchControl, CountsAtMostOneTurnPerTenthOfASecondWhileThePointerIsOver) {
    StirScene s(true);
    s.control->Play();
    s.Press(DragScene::Screen(0, 0));
    EXPECT_TRUE(s.control->startCheck);
    // Sixty frames on a circle of radius 0.5 last one second. A wait that takes seven frames to
    // pass 0.1 s gives 60 / 7, about 8.6, hence eight or nine turns.
    for (int i = 0; i < 60; ++i) s.Move(DragScene::Screen(0.5f * std::sin(i * 0.5f), 0.5f * std::cos(i * 0.5f)));
    const size_t turns = s.values.size();
    EXPECT_GE(turns, 8u);
    EXPECT_LE(turns, 9u);
    EXPECT_EQ(s.t.LogCount("play sound:咔"), turns);
    s.t.Advance(0.3f);  // the pointer still: the last movement counts once more, then nothing
    EXPECT_LE(s.values.size(), turns + 1);
    // The second wait is compared with the count after the first, so a control that kept counting
    // under a resting pointer would fail here.
    const size_t settled = s.values.size();
    s.t.Advance(0.3f);
    EXPECT_EQ(s.values.size(), settled);
    s.Move(DragScene::Screen(3, 3));  // out of the pot
    EXPECT_FALSE(s.control->startCheck);
    EXPECT_TRUE(s.t.LogContains("RotatingTouchControl exit"));
}

TEST(RotatingTouchControl, TheTenthTurnFinishesOnceAndCountingGoesOn) {
    StirScene s(true);
    ProgressBar* bar = ProgressBar::Instance.Get();
    s.control->Play();
    s.t.Advance(0.6f);
    // The limit of one turn per tenth of a second belongs to the pointer check: direct calls all
    // count, even nine in one frame. They bring completion to about 0.9, one short of the finish.
    for (int i = 0; i < 9; ++i) s.control->RotateOneTime();
    EXPECT_TRUE(bar->isShowing);
    EXPECT_EQ(s.finished, 0);
    s.t.Step();
    s.control->RotateOneTime();  // 0.1 added ten times in single precision reaches 1
    EXPECT_GE(s.control->completion, 1.0f);
    EXPECT_EQ(s.finished, 1);
    EXPECT_TRUE(s.control->isFinish);
    // The two waits close in on the 0.5 s delay from both sides: at 0.4 s the bar must still show,
    // at 0.55 s it must be gone.
    s.t.Advance(0.4f);
    EXPECT_TRUE(bar->isShowing);
    s.t.Advance(0.15f);
    EXPECT_FALSE(bar->isShowing);  // hidden 0.5 s after the finish
    EXPECT_NEAR(Alpha(s.control->transform()), 0, kEps);
    EXPECT_FALSE(s.control->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    // A turn after the finish still adds its 0.1, as completion is not clamped at 1, but the
    // finish event must not fire a second time.
    s.control->RotateOneTime();
    EXPECT_NEAR(s.control->completion, 1.1f, kEps);
    EXPECT_EQ(s.finished, 1);
}

TEST(RotatingTouchControl, ATurnPlaysItsSoundAndTurnsTheItemBy10Degrees) {
    StirScene s(false);
    s.control->RotateOneTime();
    EXPECT_TRUE(s.t.LogContains("play sound:咔"));
    s.t.Advance(0.25f);
    // The turn is clockwise, so 0 minus 10 reads back as 350. The wait gives the animated turn
    // time to end.
    EXPECT_NEAR(s.item->eulerAngles().z, 350, 0.01f);
}

TEST(RotatingTouchControl, WithoutAProgressBarOneLineAndTheRestWorks) {
    StirScene s(false);
    // Ten turns without a bar must log the missing bar once, not once a turn, and still reach the
    // finish.
    for (int i = 0; i < 10; ++i) s.control->RotateOneTime();
    EXPECT_EQ(s.finished, 1);
    EXPECT_EQ(s.t.LogCount("progressBar is null"), 1u);
}

TEST(RotatingTouchValueEvent, CrossFadesWithTheStirringProgress) {
    StirScene s(false);
    EXPECT_FLOAT_EQ(Alpha(s.raw), 1);
    EXPECT_FLOAT_EQ(Alpha(s.cooked), 0);
    // All three turns fall in one frame, so the fade starts from 0 towards 0.3.
    for (int i = 0; i < 3; ++i) s.control->RotateOneTime();
    s.t.Advance(0.05f);
    // Halfway through, a linear fade would stand at 0.15. The bound of 0.2 therefore asks for a
    // fade that is fast at first and slows down.
    EXPECT_GT(Alpha(s.cooked), 0.2f);  // on its way, over 0.1 s
    EXPECT_LT(Alpha(s.cooked), 0.3f);
    s.t.Advance(0.1f);
    EXPECT_NEAR(Alpha(s.raw), 0.7f, kEps);
    EXPECT_NEAR(Alpha(s.cooked), 0.3f, kEps);
}

struct PivotScene : ControlsScene {
    RotatingTouchControl2* control = nullptr;
    Transform *area = nullptr, *turner = nullptr, *arrow = nullptr;

    PivotScene() {
        t.Build([&] {
            GameObject* g = Node("Bowl", {0, 0});
            control = g->AddComponent<RotatingTouchControl2>();
            area = Area("TouchArea", {0, 0}, g->transform())->transform();
            // A hundred canvas units make one world unit, so this area reaches 4 units to each
            // side and holds the pointer positions 2 units out that the tests use.
            DragScene::Rect(area)->SetSizeDelta({800, 800});
            turner = Node("Turner", {0, 0}, g->transform())->transform();
            arrow = Node("Arrow", {0, 0}, g->transform())->transform();
            control->touchArea = area;
            control->touchRotate = turner;
            control->guideArrow = arrow;
        });
        t.Step();
    }
};

TEST(RotatingTouchControl2, OnACameraCanvasTheTurnerReadsTheSideOfThePointer) {
    PivotScene s;
    s.control->Play();
    s.Press(DragScene::Screen(2, 0));
    ASSERT_TRUE(s.control->startCheck);
    struct Row {
        float x, y, z;
    };
    // The expected angle grows clockwise from straight below: left 90, above 180, right 270. The
    // upper right lies midway between 180 and 270, at 225.
    for (Row r : {Row{2, 0, 270}, Row{0, 2, 180}, Row{-2, 0, 90}, Row{0, -2, 0}, Row{1.5f, 1.5f, 225}}) {
        s.Move(DragScene::Screen(r.x, r.y));
        float z = s.turner->localEulerAngles().z;
        // An angle expected at 0 may come back as 359.99; it is moved to just below 0 so that the
        // tolerance works across the wrap.
        if (r.z == 0 && z > 180) z -= 360;
        EXPECT_NEAR(z, r.z, 0.1f) << r.x << "," << r.y;
    }
    // On the pivot: no turn, no NaN.
    const float before = s.turner->localEulerAngles().z;
    s.Move(DragScene::Screen(0, 0));
    EXPECT_NEAR(s.turner->localEulerAngles().z, before, kEps);
    EXPECT_FALSE(std::isnan(s.turner->rotation().w));
}

TEST(RotatingTouchControl2, CountsAStepPerTurnOfMoreThan30DegreesAtMostOnePerTenthOfASecond) {
    PivotScene s;
    s.control->Play();
    s.t.Advance(0.2f);
    s.Press(DragScene::Screen(0, -2));  // 0 degrees: the turner's start angle
    s.t.Advance(0.15f);
    // Quarter turns clockwise seen from the front: 0, 270 (across 0/360), 180, 90, 0 again, each held
    // 0.15 s.
    for (Vector2 p : {DragScene::Screen(2, 0), DragScene::Screen(0, 2), DragScene::Screen(-2, 0), DragScene::Screen(0, -2)}) {
        // Each hold is longer than the 0.1 s limit, so every quarter turn counts as one step, and
        // four steps of 0.1 make a completion of 0.4.
        s.Move(p);
        s.t.Advance(0.15f);
    }
    EXPECT_EQ(s.t.LogCount("RotateOneTime"), 4u);
    EXPECT_NEAR(s.control->completion, 0.4f, kEps);
    // Turns of 20 degrees are no step; fast turns wait their 0.1 s.
    s.Move(FromUp(160));
    EXPECT_EQ(s.t.LogCount("RotateOneTime"), 4u);
    s.Move(DragScene::Screen(2, 0));
    s.Move(DragScene::Screen(0, 2));  // a frame later: a second step waits
    EXPECT_EQ(s.t.LogCount("RotateOneTime"), 5u);
    // The pointer rests during this wait, yet the sixth step comes: a turn made too early is held
    // back, not dropped.
    s.t.Advance(0.12f);
    EXPECT_EQ(s.t.LogCount("RotateOneTime"), 6u);
    s.Release();
    EXPECT_FALSE(s.control->startCheck);
}

TEST(RotatingTouchControl2, TheTenthStepFinishesAndHidesTheTouchArea) {
    PivotScene s;
    s.control->Play();
    EXPECT_TRUE(s.area->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
    for (int i = 0; i < 10; ++i) s.control->RotateOneTime();
    EXPECT_TRUE(s.control->isFinish);
    EXPECT_FALSE(s.control->startCheck);
    // No time passes between the tenth step and this check, so the area has to vanish at once,
    // without a fade.
    EXPECT_FLOAT_EQ(Alpha(s.area), 0);
    EXPECT_FALSE(s.area->gameObject()->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(RotateBtn, ReportsItsAngleFromStraightBelowCounterClockwise) {
    ControlsScene s;
    RotateBtn* handle = nullptr;
    std::vector<float> reported;
    s.t.Build([&] {
        Transform* centre = s.Node("Centre", {0, 0})->transform();
        GameObject* g = s.Area("Handle", {0, -200});
        DragScene::Rect(g->transform())->SetSizeDelta({80, 80});
        handle = g->AddComponent<RotateBtn>();
        handle->Center = centre;
        handle->onValueChanged.AddListener([&](float a) { reported.push_back(a); });
    });
    s.t.Step();
    // The handle stands 200 canvas units below the centre; its distance, 2 world units, is the
    // radius it keeps afterwards.
    EXPECT_NEAR(handle->distance, 2, kEps);
    s.Press(DragScene::Screen(0, -2));
    struct Row {
        float x, y, angle;
    };
    // The pointer distances 3, 1, 5 and about 1.4 all differ from the radius, so the handle must
    // take the direction and ignore the distance. Angles to the left are negative, as in the row
    // at -90.
    for (Row r : {Row{3, 0, 90}, Row{-1, 0, -90}, Row{0, -5, 0}, Row{1, -1, 45}}) {
        s.Move(DragScene::Screen(r.x, r.y));
        EXPECT_NEAR(handle->angle, r.angle, 0.01f) << r.x << "," << r.y;
        EXPECT_NEAR(reported.back(), r.angle, 0.01f);
        // On the circle, turned by the angle plus 180.
        EXPECT_NEAR(Vector3::Distance(handle->transform()->position(), {0, 0, 0}), 2, kEps);
        // DeltaAngle compares around the circle, since the engine may give the same rotation as an
        // angle a full turn away.
        EXPECT_NEAR(Mathf::DeltaAngle(handle->transform()->localEulerAngles().z, r.angle + 180), 0, 0.01f);
    }
    s.Move(DragScene::Screen(0, 2));  // straight above
    // Straight above is where the angle changes from 180 to -180. Either sign is right, so the
    // size alone is checked.
    EXPECT_NEAR(std::fabs(handle->angle), 180, 0.01f);
    const size_t count = reported.size();
    s.Move(DragScene::Screen(0, 0));  // on the centre: nothing moves
    EXPECT_EQ(reported.size(), count);
    EXPECT_NEAR(handle->transform()->position().y, 2, kEps);
    EXPECT_TRUE(s.t.LogContains("y>0 :"));
    s.Release();
    handle->ResetPos();
    EXPECT_NEAR(handle->transform()->position().y, -2, kEps);
    // The reset restores a rotation of 0, whereas dragging the handle to angle 0 leaves it at 180.
    EXPECT_NEAR(handle->transform()->localEulerAngles().z, 0, kEps);
}

TEST(RotateRangeCtrl, TurnsBetweenItsAngleSetsByTheClampedValue) {
    ControlsScene s;
    RotateRangeCtrl* range = nullptr;
    Transform* slot = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Range", {0, 0});
        slot = s.Node("Slot", {0, 0}, g->transform())->transform();
        range = g->AddComponent<RotateRangeCtrl>();
        range->rotateSlot = slot;
        range->angle1 = {0, 0, 10};
        range->angle2 = {0, 0, 70};
    });
    s.t.Step();
    struct Row {
        float value, z;
    };
    // The value is clamped to 0 to 1 and then blended: 1.5 stops at 70 instead of reaching 100, -1
    // stops at 10, and 0.5 gives 10 + 0.5 * 60 = 40. Each row's angle differs from the one before,
    // so a slot that did not move would fail.
    for (Row r : {Row{1.5f, 70}, Row{-1, 10}, Row{0.5f, 40}}) {
        range->Play(r.value);
        s.t.Advance(0.15f);
        EXPECT_NEAR(slot->localEulerAngles().z, r.z, 0.01f) << r.value;
    }
}

}  // namespace
