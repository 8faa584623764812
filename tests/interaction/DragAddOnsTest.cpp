// The drag item's add-ons: the tolerant click, the range clamp, the pick-up sound, the progress
// fill of a track item, the rub wiggle and the picture swap on a trigger.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "interaction/drag/DisplayChangeWithTrigger.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemClickCtrl.h"
#include "interaction/drag/DragItemRangeArea.h"
#include "interaction/drag/DragItemRub.h"
#include "interaction/drag/DragItemScheduleDisplay.h"
#include "interaction/drag/DragItemSound.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "interaction/triggers/TriggerActivation.h"
#include "tests/interaction/DragFixture.h"

using namespace engine;

namespace {

// Each add-on is put on a node of a fresh drag scene, driven by the pointer or by a direct call,
// and judged by its visible effect: an event count, a held position, a log line, a fill amount or
// an alpha. World points are canvas points divided by 100, and the screen centre is world (0, 0).
// Several tests hold one press through many moves or rely on time added up over earlier steps, so
// their steps cannot be reordered freely.
constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as fully visible.
float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

TEST(DragItemClickCtrl, UpToNinePixelsOfTravelIsAClick) {
    struct Row {
        float travel;
        int clicks;
    };
    // The limit lies between rows two and three: 9 pixels still click, 10 do not.
    for (Row r : {Row{0, 1}, Row{9, 1}, Row{10, 0}, Row{40, 0}}) {
        DragScene s;
        DragItemClickCtrl* click = nullptr;
        int clicks = 0;
        s.t.Build([&] {
            GameObject* g = s.Node("Button", {0, 0});
            DragScene::Rect(g->transform())->SetSizeDelta({200, 200});
            g->AddComponent<Image>();
            click = g->AddComponent<DragItemClickCtrl>();
            click->clickEvent.AddListener([&] { ++clicks; });
        });
        // The button's centre is canvas (0, 0), which is this pixel.
        s.Press({960, 540});
        // There and back: the travel adds up even when the pointer returns.
        s.Move({960 + r.travel / 2, 540});
        // For the row of 9 this is 4.5 pixels out and 4.5 back. The pointer ends where it started,
        // so a check of the distance from the press point would wrongly see no travel.
        s.Move({960, 540});
        s.Release();
        EXPECT_EQ(clicks, r.clicks) << r.travel;
        EXPECT_FALSE(click->clickStart);
        // The travel is still readable after the release.
        EXPECT_NEAR(click->moveDistance, r.travel, kEps);
    }
}

TEST(DragItemClickCtrl, AReleaseWithoutATrackedPressDoesNothing) {
    DragScene s;
    int clicks = 0;
    s.t.Build([&] {
        GameObject* g = s.Node("Button", {0, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({200, 200});
        g->AddComponent<Image>();
        g->AddComponent<DragItemClickCtrl>()->clickEvent.AddListener([&] { ++clicks; });
    });
    // The button covers pixels 860 to 1060 across and 440 to 640 up, so this press misses it,
    // while the release below happens right over it.
    s.Press({100, 100});  // beside it
    s.Move({960, 540});
    s.Release();
    EXPECT_EQ(clicks, 0);
}

TEST(DragItemRangeArea, HoldsADraggedObjectOnTheRectanglesBorder) {
    DragScene s;
    DragItemRangeArea* area = nullptr;
    DragItem* item = s.Item({0, 0}, false, [&](DragItem* d) {
        d->AutoPlay = true;
        area = d->gameObject()->AddComponent<DragItemRangeArea>();
        // The corners are world (-2, 1) and (2, -1), so x is held within -2 to 2 and y within -1
        // to 1.
        area->leftTop = s.Node("LeftTop", {-200, 100})->transform();
        area->rightBottom = s.Node("RightBottom", {200, -100})->transform();
    });
    s.Press(DragScene::Screen(0, 0));
    struct Row {
        float x, y, heldX, heldY;
    };
    // Each axis is held by itself: (1, 4) keeps its x and stops at y 1. The last row lies inside
    // and stays as it is. One press lasts through all rows, so it also shows that an item held at
    // the border follows the pointer again once that comes back inside.
    for (Row r : {Row{5, 3, 2, 1}, Row{-5, -3, -2, -1}, Row{1, 4, 1, 1}, Row{0.5f, -0.5f, 0.5f, -0.5f}}) {
        s.MoveTo(r.x, r.y);
        EXPECT_NEAR(item->transform()->position().x, r.heldX, kEps) << r.x << "," << r.y;
        EXPECT_NEAR(item->transform()->position().y, r.heldY, kEps) << r.x << "," << r.y;
    }
}

TEST(DragItemRangeArea, WithoutBothCornersOneErrorLineAndNoClamp) {
    DragScene s;
    DragItem* item = s.Item({0, 0}, false, [&](DragItem* d) {
        d->AutoPlay = true;
        d->gameObject()->AddComponent<DragItemRangeArea>()->leftTop = s.Node("LeftTop", {-200, 100})->transform();
    });
    s.Press(DragScene::Screen(0, 0));
    s.MoveTo(5, 3);
    EXPECT_NEAR(item->transform()->position().x, 5, kEps);
    // The item moves over several frames with the corner missing, so one line means the error is
    // not repeated in each of them.
    EXPECT_EQ(s.t.LogCount("DragItemRangeArea", LogLevel::Error), 1u);
}

TEST(DragItemSound, TheFirstPickUpSoundsAndPickUpsWithinTheIntervalDoNot) {
    DragScene s;
    DragItem* item = s.Item({0, 0}, false, [&](DragItem* d) {
        d->AutoPlay = true;
        d->playForever = true;  // no target: each release goes home without finishing
        d->gameObject()->AddComponent<DragItemSound>()->soundName = "sfx";
    });
    auto pickUp = [&] {
        s.Press(DragScene::Screen(0, 0));
        s.Release();
    };
    pickUp();  // at a game time below the interval: the lowest float start lets it sound
    EXPECT_EQ(s.t.LogCount("play sound:sfx"), 1u);
    // The two frames taken off are those of the press and the release in the pick-up before, so
    // the next press falls 0.4 s after the first.
    s.t.Advance(0.4f - 2 * TestEngine::kFrame);
    pickUp();  // 0.4 s after the first
    EXPECT_EQ(s.t.LogCount("play sound:sfx"), 1u);
    s.t.Advance(0.3f);  // the item is home again and takes presses
    pickUp();  // 0.7 s after the first
    // This pick-up comes 0.7 s after the one that sounded but 0.3 s after the silent one. As 0.4 s
    // was too short, the silent pick-up cannot have restarted the interval.
    EXPECT_EQ(s.t.LogCount("play sound:sfx"), 2u);
    ASSERT_TRUE(item->isActive);
}

TEST(DragItemScheduleDisplay, TheFillFollowsTheTrackItemsValue) {
    DragScene s;
    Image* fill = nullptr;
    DragItemMovementTrack* track = nullptr;
    s.t.Build([&] {
        GameObject* rail = s.Node("Rail", {0, 0});
        // Five points make four segments, each two world units long, from x -4 to 4.
        for (float x : {-400, -200, 0, 200, 400}) s.Node("P", {x, 0}, rail->transform());
        GameObject* g = s.Node("TrackItem", {-400, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        track = g->AddComponent<DragItemMovementTrack>();
        track->movePosParent = rail->transform();
        track->AutoPlay = true;
        GameObject* bar = s.Node("Fill", {0, 300});
        fill = bar->AddComponent<Image>();
        fill->SetType(Image::ImageType::Filled);
        auto* display = bar->AddComponent<DragItemScheduleDisplay>();
        display->img = fill;
        display->dragItem = track;
    });
    s.t.Step();
    s.Press(DragScene::Screen(-4, 0));
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    s.MoveTo(-0.5f, 0);  // stepwise: the second segment's value, not a position
    s.t.Step();
    // The value is the segment's index over the last index: x -0.5 lies in segment 1 of 0 to 3,
    // giving 1/3. A plain position along the rail would give 3.5 / 8.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f / 3);
    s.MoveTo(3, 0);
    s.t.Step();
    // x 3 lies in the last segment, 3 of 3, so the fill is complete before the item reaches the
    // end of the rail.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
}

TEST(DragItemRub, WigglesOutAndBackTwiceWithTwoRubbingSounds) {
    DragScene s;
    DragItemRub* rub = nullptr;
    RectTransform* picture = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Rub", {0, 0});
        picture = DragScene::Rect(s.Node("Picture", {0, 0}, g->transform())->transform());
        rub = g->AddComponent<DragItemRub>();
        // The moved picture is a child, so the wiggle is measured from its own resting place at 0.
        rub->displayTran = picture;
    });
    s.t.Step();
    rub->AnimPlay();
    s.t.Advance(0.1f);
    // The tolerance is wide because the sample falls close to the turning point, where a frame
    // more or less shifts the position.
    EXPECT_NEAR(picture->anchoredPosition().x, 20, 0.5f);
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 1u);
    s.t.Advance(0.25f);  // the second move out, from the back move's end
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 2u);
    s.t.Advance(0.1f);
    EXPECT_NEAR(picture->anchoredPosition().x, 0, kEps);
    EXPECT_NEAR(picture->anchoredPosition().y, 0, kEps);
    // Long enough for a third move to show itself, so the unchanged sound count proves that the
    // wiggle ends by itself.
    s.t.Advance(0.5f);
    EXPECT_EQ(s.t.LogCount("play sound:shua"), 2u);
}

TEST(DisplayChangeWithTrigger, TheTriggerSwapsTheGroupsOnce) {
    DragScene s;
    TriggerActivation* trigger = nullptr;
    Transform *before = nullptr, *after = nullptr;
    s.t.Build([&] {
        GameObject* holder = s.Node("Holder", {0, 0});
        trigger = holder->AddComponent<TriggerActivation>();
        // The swap sits under the trigger's node and no reference to the trigger is set here, so
        // the component has to find it by itself.
        GameObject* g = s.Node("Swap", {0, 0}, holder->transform());
        before = s.Node("Before", {0, 0}, g->transform())->transform();
        after = s.Node("After", {0, 0}, g->transform())->transform();
        auto* swap = g->AddComponent<DisplayChangeWithTrigger>();
        // This has to come after both children are created, since it takes them from the node; the
        // first is the picture shown before the trigger.
        swap->EditorInit();  // the two children
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(before), 1);
    EXPECT_FLOAT_EQ(Alpha(after), 0);
    trigger->Activation(nullptr);
    // Read without stepping a frame: the groups change at once, with no fade.
    EXPECT_FLOAT_EQ(Alpha(before), 0);
    EXPECT_FLOAT_EQ(Alpha(after), 1);
    trigger->Activation(nullptr);  // nothing swaps back
    EXPECT_FLOAT_EQ(Alpha(before), 0);
    EXPECT_FLOAT_EQ(Alpha(after), 1);
}

}  // namespace
