// The track drag item and its travelling hint. Tracks lie on the canvas's horizontal middle line;
// a canvas unit is 0.01 world units, so the point at canvas x = 200 k is world x = 2 k.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "interaction/track/DragItemMovementTrackGuide.h"
#include "tests/interaction/DragFixture.h"

using namespace engine;

namespace {

// A tolerance in world units: 0.001 is a tenth of a canvas unit.
constexpr float kEps = 1e-3f;

// Adds a rail to the drag scene. points keeps the rail's nodes in the order given, so points[i] is
// the i-th track point; a second call to Track would append to it rather than start over.
struct TrackScene : DragScene {
    std::vector<Transform*> points;

    // A track through the world x positions (y = 0) and an active item on its first point.
    DragItemMovementTrack* Track(const std::vector<float>& xs, const std::function<void(DragItemMovementTrack*)>& configure = {}) {
        DragItemMovementTrack* item = nullptr;
        t.Build([&] {
            GameObject* rail = Node("Rail", {0, 0});
            // Positions arrive in world units and nodes are placed in canvas units, hence the
            // factor 100: x = -4 puts its node at canvas -400.
            for (float x : xs) points.push_back(Node("P", {x * 100, 0}, rail->transform())->transform());
            // xs must hold at least one position, since front() on an empty vector is undefined.
            GameObject* g = Node("TrackItem", {xs.front() * 100, 0});
            Rect(g->transform())->SetSizeDelta({100, 100});
            g->AddComponent<Image>();
            item = g->AddComponent<DragItemMovementTrack>();
            item->movePosParent = rail->transform();
            item->AutoPlay = true;
            // Runs after the defaults above, so a test can override them, and still inside Build,
            // so it can add nodes and components to the item.
            if (configure) configure(item);
        });
        t.Step();
        return item;
    }
    // The pointer jumps to the world point in one frame.
    void Jump(float x, float y) { Move(Screen(x, y)); }
};

// A node without a CanvasGroup counts as fully opaque, so a result of 0 also proves that the node
// has a group.
float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1;
}

// With more than two points the value depends on the segment alone: the index divided by the last
// index. Five points make segments 0 to 3, so segment 1 gives 1/3 wherever the item is on it, and
// segment 3 gives 1.
TEST(DragItemMovementTrack, FivePointsGiveValuesBySegment) {
    TrackScene s;
    DragItemMovementTrack* item = s.Track({-4, -2, 0, 2, 4});
    ASSERT_EQ(item->movePosArray.size(), 5u);  // from the parent's children
    s.Press(DragScene::Screen(-4, 0));
    ASSERT_TRUE(item->isPickUp());
    struct Row {
        float x;
        int segment;
        float value;
    };
    // One item is carried through all rows, so x has to rise from row to row: the search runs
    // forward freely but goes back only one segment a frame.
    for (Row r : {Row{-3, 0, 0}, Row{-2.5f, 0, 0}, Row{-1, 1, 1.0f / 3}, Row{-0.5f, 1, 1.0f / 3}, Row{1, 2, 2.0f / 3},
                  Row{3, 3, 1}, Row{3.8f, 3, 1}}) {
        // The pointer is held 0.3 above the line, inside the distance limit, so the y check below
        // shows that the item takes the projection and not the pointer's own position.
        s.MoveTo(r.x, 0.3f);
        EXPECT_EQ(item->movePosIndex, r.segment) << r.x;
        EXPECT_FLOAT_EQ(item->value, r.value) << r.x;
        // On the track, under the pointer's projection.
        EXPECT_NEAR(item->transform()->position().x, r.x, kEps) << r.x;
        EXPECT_NEAR(item->transform()->position().y, 0, kEps) << r.x;
    }
    EXPECT_TRUE(s.t.LogContains("movePosIndex:3"));
}

// Two points make a single segment, where an index could only ever give one value. The value is
// the covered fraction instead: on the track from -2 to 2, x = 1.5 gives 3.5 / 4 = 0.875.
TEST(DragItemMovementTrack, TwoPointsGiveTheFractionAlongTheirSegment) {
    for (float x : {-2.0f, -1.0f, 0.0f, 1.5f, 2.0f}) {
        TrackScene s;
        DragItemMovementTrack* item = s.Track({-2, 2});
        s.Press(DragScene::Screen(-2, 0));
        s.MoveTo(x, 0.2f);
        EXPECT_NEAR(item->value, (x + 2) / 4, kEps) << x;
    }
}

// The search for the nearest segment and the placing of the item are separate: the distance limit
// stops the second but not the first.
TEST(DragItemMovementTrack, FarFromTheTrackTheItemStaysWhileTheSearchFollows) {
    TrackScene s;
    DragItemMovementTrack* item = s.Track({-4, -2, 0, 2, 4});
    s.Press(DragScene::Screen(-4, 0));
    s.MoveTo(3, 0.4f);  // within 50 canvas units (0.5 world)
    ASSERT_EQ(item->movePosIndex, 3);
    const Vector3 before = item->transform()->position();
    s.MoveTo(2.5f, 0.6f, 1);  // just beyond
    EXPECT_NEAR(item->transform()->position().x, before.x, kEps);
    s.Jump(-1, 2);  // far above segment 2: the search moves there, the item does not
    // x = -1 lies over the segment from -2 to 0, which has index 1. The index still reads 2,
    // because one frame takes the search back from 3 by a single segment.
    EXPECT_EQ(item->movePosIndex, 2);
    EXPECT_NEAR(item->transform()->position().x, before.x, kEps);
    // The value stays with the item, not with the search: index 2 would give 2/3, but the item
    // still rests on segment 3.
    EXPECT_FLOAT_EQ(item->value, 1);
}

TEST(DragItemMovementTrack, WithoutALimitTheItemFollowsAtAnyDistance) {
    TrackScene free;
    // A negative maxDistance switches the limit off. The pointer then goes to 3 world units, or
    // 300 canvas units, above the track, and the item still slides beneath it.
    DragItemMovementTrack* loose = free.Track({-4, 4}, [](DragItemMovementTrack* d) { d->maxDistance = -1; });
    free.Press(DragScene::Screen(-4, 0));
    free.MoveTo(0, 3);
    EXPECT_NEAR(loose->transform()->position().x, 0, kEps);
    EXPECT_NEAR(loose->transform()->position().y, 0, kEps);
}

TEST(DragItemMovementTrack, AFastBackwardSweepGoesBackOneSegmentAFrame) {
    TrackScene s;
    // The limit has to be off here. While the search is still on segment 2 its nearest point is x
    // = 0, which is 3 world units from the pointer at -3, so a limited item would not move there.
    DragItemMovementTrack* item = s.Track({-4, -2, 0, 2, 4}, [](DragItemMovementTrack* d) { d->maxDistance = -1; });
    s.Press(DragScene::Screen(-4, 0));
    s.MoveTo(3, 0);
    ASSERT_EQ(item->movePosIndex, 3);
    s.Jump(-3, 0);
    EXPECT_EQ(item->movePosIndex, 2);
    EXPECT_NEAR(item->transform()->position().x, 0, kEps);  // the near end of segment 2
    // The pointer does not move in this frame; the search goes on from its last segment on each
    // frame while the item is held.
    s.t.Step();
    EXPECT_EQ(item->movePosIndex, 1);
    EXPECT_NEAR(item->transform()->position().x, -2, kEps);
    s.t.Step();
    EXPECT_EQ(item->movePosIndex, 0);
    EXPECT_NEAR(item->transform()->position().x, -3, kEps);
    // Forward it may run several segments in one frame, each strictly nearer.
    s.Jump(3, 0);
    // From x = 3 the distances to segments 0 to 3 are 5, 3, 1 and 0. Each is smaller than the one
    // before, so the search reaches the last segment in a single frame.
    EXPECT_EQ(item->movePosIndex, 3);
}

TEST(DragItemMovementTrack, AReleaseGoesHomeAndKeepsTheValue) {
    TrackScene s;
    DragItemMovementTrack* item = s.Track({-4, -2, 0, 2, 4});
    // Read before the press. It is compared with localPosition below, so it is in the parent's
    // space and not in world units.
    const Vector3 home = item->defPos();
    s.Press(DragScene::Screen(-4, 0));
    s.MoveTo(1, 0);
    ASSERT_FLOAT_EQ(item->value, 2.0f / 3);
    s.Release();
    EXPECT_FALSE(item->isPickUp());
    EXPECT_TRUE(item->isBackHomeAniming());  // BackHomeAnimStart ... BackHomeAnimEnd
    s.t.Advance(0.3f);
    EXPECT_FALSE(item->isBackHomeAniming());
    EXPECT_NEAR(item->transform()->localPosition().x, home.x, kEps);
    EXPECT_NEAR(item->transform()->localPosition().y, home.y, kEps);
    // Going home moves the item only; the value and the segment stay as the release left them.
    EXPECT_FLOAT_EQ(item->value, 2.0f / 3);
    EXPECT_EQ(item->movePosIndex, 2);
    // Picked up again, it goes on from its last segment.
    s.Press(DragScene::Screen(-4, 0));
    EXPECT_EQ(item->movePosIndex, 1);  // one segment back a frame
}

TEST(DragItemMovementTrack, PicturesSwapOnlyWhenBothAreSet) {
    for (bool both : {false, true}) {
        TrackScene s;
        Transform* icon = nullptr;
        Transform* image = nullptr;
        DragItemMovementTrack* item = s.Track({-4, 4}, [&](DragItemMovementTrack* d) {
            // The pictures are children of the item, made while it is being configured, so the
            // fields are set before the first frame.
            icon = s.Node("Icon", {0, 0}, d->transform())->transform();
            d->UIIcon = icon;
            if (both) d->DragImage = image = s.Node("Image", {0, 0}, d->transform())->transform();
        });
        s.Press(DragScene::Screen(-4, 0));
        ASSERT_TRUE(item->isPickUp());
        // With an icon alone there is nothing to show in its place, so it stays active and opaque
        // while the item is held.
        EXPECT_EQ(icon->gameObject()->activeSelf(), !both) << both;
        EXPECT_FLOAT_EQ(Alpha(icon), both ? 0 : 1) << both;
        if (both) {
            EXPECT_TRUE(image->gameObject()->activeSelf());
        }
        s.Release();
        s.t.Advance(0.3f);
        EXPECT_TRUE(icon->gameObject()->activeSelf()) << both;
    }
}

// Each class keeps its own flag for the one item being dragged, so a held track item does not keep
// a drag item with the same setting from starting.
TEST(DragItemMovementTrack, ItsOneItemFlagIsApartFromTheDragItems) {
    TrackScene s;
    DragItemMovementTrack* track = s.Track({-4, 4}, [](DragItemMovementTrack* d) { d->oneTimeOneDrag = true; });
    DragItem* item = s.Item({500, 300}, false, [](DragItem* d) {
        d->oneTimeOneDrag = true;
        d->AutoPlay = true;
    });
    s.Press(DragScene::Screen(-4, 0));
    ASSERT_TRUE(track->isPickUp());
    EXPECT_TRUE(DragItemMovementTrack::oneItemDraging());
    EXPECT_FALSE(DragItem::oneItemDraging());
    // Called directly, because the pointer is already down on the track item.
    item->DragStart();  // a press on the drag item while the track item is held
    EXPECT_TRUE(item->isPickUp());
    EXPECT_TRUE(DragItem::oneItemDraging());
    s.Release();
    EXPECT_FALSE(DragItemMovementTrack::oneItemDraging());
    EXPECT_FALSE(DragItem::oneItemDraging());
}

TEST(DragItemMovementTrack, AnActionTriggerBesideItReachesItsTargetAndFinishesIt) {
    TrackScene s;
    Transform* target = nullptr;
    int finished = 0;
    DragItemMovementTrack* item = s.Track({-4, 4}, [&](DragItemMovementTrack* d) {
        GameObject* t = s.Node("Target", {400, 0});
        t->AddComponent<DragItemAnimLauncher>();
        target = t->transform();
        d->gameObject()->AddComponent<ItemActionTrigger>()->targetTrans = {target};
        d->finEvent.AddListener([&] { ++finished; });
    });
    ItemActionTrigger* trigger = item->GetItemActionTrigger();
    ASSERT_TRUE(trigger);
    // No check point was set, so the trigger falls back to the item's own transform.
    EXPECT_EQ(trigger->checkPoint.Get(), item->transform());
    s.Press(DragScene::Screen(-4, 0));
    EXPECT_TRUE(trigger->isActive);  // armed by the pick-up
    // The target is at world x = 4, and stopping 0.5 short of it is near enough to set the trigger
    // off.
    s.MoveTo(3.5f, 0);
    EXPECT_TRUE(item->isInAction);  // the launcher froze it
    EXPECT_FALSE(trigger->isActive);
    EXPECT_TRUE(trigger->targetTrans.empty());
    s.Release();
    s.t.Advance(1.1f);  // the launcher's continuation: no target left, home and the finish
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(item->isFinish());
    EXPECT_FALSE(item->isActive);
    EXPECT_TRUE(s.t.LogContains("count = 0"));
}

// The check point sits (1, 0.5) world units from the item, so the item has to stop at (-1, -2.5)
// for the check point to meet the goal at (0, -2). An offset added twice would miss by that same
// (1, 0.5).
TEST(DragItemMovementTrack, MoveToWithTheCheckPointAlignedAddsTheOffsetOnce) {
    TrackScene s;
    Transform* check = nullptr;
    DragItemMovementTrack* item = s.Track({-4, 4}, [&](DragItemMovementTrack* d) {
        auto* trigger = d->gameObject()->AddComponent<ItemActionTrigger>();
        check = s.Node("Check", {100, 50}, d->transform())->transform();
        trigger->checkPoint = check;
    });
    Transform* goal = s.Node("Goal", {0, -200})->transform();
    item->MoveTo(goal, 0.1f, true);
    s.t.Advance(0.2f);
    EXPECT_NEAR(check->position().x, goal->position().x, kEps);
    EXPECT_NEAR(check->position().y, goal->position().y, kEps);
}

TEST(DragItemMovementTrackGuide, TravelsThereAndBackWithoutEndAndHidesWhileHeld) {
    TrackScene s;
    DragItemMovementTrackGuide* guide = nullptr;
    Transform* hint = nullptr;
    DragItemMovementTrack* item = s.Track({-2, 0, 2});
    // The guide is built after the item's first frame, when the item already has its points.
    s.t.Build([&] {
        GameObject* g = s.Node("TrackGuide", {0, 0});
        hint = s.Node("Hint", {0, 0}, g->transform())->transform();
        guide = g->AddComponent<DragItemMovementTrackGuide>();
        guide->dragItem = item;
        guide->guideItem = hint;
        guide->moveTime = 2;
    });
    s.t.Step();
    // The way back leaves out the far point, which is already there, so n points give 2n - 1
    // entries: three give five.
    ASSERT_EQ(guide->posArray.size(), 5u);  // p0 p1 p2 p1 p0
    EXPECT_EQ(guide->posArray[2].Get(), s.points[2]);
    EXPECT_EQ(guide->posArray[4].Get(), s.points[0]);
    // Half the trip (1 s) to the far end and back, and again: sampled a few frames late, as the
    // path starts in the frame after the set-up.
    s.t.Advance(1.05f);
    EXPECT_NEAR(hint->position().x, 2, 0.15f);
    s.t.Advance(1.0f);
    EXPECT_NEAR(hint->position().x, -2, 0.15f);
    s.t.Advance(1.0f);
    EXPECT_NEAR(hint->position().x, 2, 0.15f);

    s.Press(DragScene::Screen(-2, 0));
    ASSERT_TRUE(item->isPickUp());
    // The group is on the guide's own node, so an alpha of 0 hides the hint below it as well.
    EXPECT_FLOAT_EQ(Alpha(guide->transform()), 0);
    s.Release();
    EXPECT_FLOAT_EQ(Alpha(guide->transform()), 1);
}

}  // namespace
