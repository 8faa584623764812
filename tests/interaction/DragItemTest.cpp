/*
 * Drives a DragItem through simulated presses, moves, releases and time steps, and checks the
 * hierarchy, sorting, events and log lines that result. A test builds a DragScene, gets an item
 * from it, calls Play to arm the item, then presses and moves the pointer and advances time so
 * that home moves and delayed calls can run. Nodes are placed in canvas units while the pointer
 * and position() use world units, 100 to 1, so an item at {-500, 0} is pressed at Screen(-5, 0).
 * Whether the target list is empty at release decides most outcomes: an empty list finishes the
 * item, a remaining target sends it home unfinished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "tests/interaction/DragFixture.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

Canvas* OwnCanvas(DragItem* item) { return item->gameObject()->GetComponent<Canvas>(); }

TEST(DragItem, PressPicksUpFollowsLiftsAndReleaseRestores) {
    DragScene s;
    Canvas* badge = nullptr;  // a child drawn above the item by its own sorting
    // The callback configures the item while s.Item is still building it, so the badge and its
    // sorting are in place before the set-up state below is checked.
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        badge = s.Node("Badge", {30, 30}, d->transform())->AddComponent<Canvas>();
        badge->SetOverrideSorting(true);
        badge->SetSortingOrder(5);
    });
    // The target sits at world (8, 4), far from the path through (-2, 1.5), so it is never
    // reached. It keeps the list non-empty, and the release is therefore a plain way home and not
    // a finish.
    item->targetTrans()->emplace_back(s.Node("FarTarget", {800, 400})->transform());
    item->Play();
    Transform* home = item->transform()->parent();
    ASSERT_EQ(home, s.panel);
    // Index 1, not 0, makes the later check meaningful: putting the item back as the first child
    // would be noticed.
    ASSERT_EQ(item->transform()->GetSiblingIndex(), 1);
    // Set-up: an own canvas at order 88 that does not override until the pick-up.
    ASSERT_TRUE(OwnCanvas(item));
    EXPECT_EQ(OwnCanvas(item)->sortingOrder(), 88);
    EXPECT_FALSE(OwnCanvas(item)->overrideSorting());

    s.Press(DragScene::Screen(-5, 0));
    EXPECT_TRUE(item->isPickUp());
    EXPECT_TRUE(DragItem::oneItemDraging());
    EXPECT_TRUE(s.t.LogContains("play sound:拿物品"));
    EXPECT_EQ(item->transform()->parent(), s.canvas->transform());  // the topmost ancestor
    EXPECT_TRUE(OwnCanvas(item)->overrideSorting());
    EXPECT_EQ(OwnCanvas(item)->sortingOrder(), 88);
    // A held item lets hits pass through it; blocking returns on release.
    EXPECT_FALSE(DragScene::BlocksHits(item));
    EXPECT_TRUE(item->GetItemActionTrigger()->isActive);
    EXPECT_FALSE(badge->overrideSorting());  // draws with the lifted item

    s.MoveTo(-2, 1.5f);
    EXPECT_NEAR(item->transform()->position().x, -2, kEps);
    EXPECT_NEAR(item->transform()->position().y, 1.5f, kEps);
    EXPECT_NEAR(item->transform()->localPosition().z, 0, kEps);

    // Parent, sibling index, hit blocking and the badge's sorting are back as soon as the release
    // returns. The position and the own canvas's override lag behind, because they belong to the
    // home move.
    s.Release();
    EXPECT_FALSE(item->isPickUp());
    EXPECT_EQ(item->transform()->parent(), home);
    EXPECT_EQ(item->transform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(DragScene::BlocksHits(item));
    EXPECT_FALSE(item->GetItemActionTrigger()->isActive);
    EXPECT_TRUE(badge->overrideSorting());
    EXPECT_TRUE(item->isBackHomeAniming());
    // The own canvas stays on top during the 0.2 s home move, then draws in its parent again.
    EXPECT_TRUE(OwnCanvas(item)->overrideSorting());
    // 0.25 s outlasts the 0.2 s home move with some frames to spare.
    s.t.Advance(0.25f);
    EXPECT_FALSE(OwnCanvas(item)->overrideSorting());
    EXPECT_FALSE(item->isBackHomeAniming());
    EXPECT_NEAR(item->transform()->localPosition().x, item->defPos().x, kEps);
    EXPECT_NEAR(item->transform()->localPosition().y, item->defPos().y, kEps);
    EXPECT_FALSE(item->isFinish());  // a target is left
    EXPECT_FALSE(DragItem::oneItemDraging());

    // The press is bound again: a second pick-up works.
    s.Press(DragScene::Screen(-5, 0));
    EXPECT_TRUE(item->isPickUp());
}

TEST(DragItem, PressesThatPickNothingUp) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    int disabled = 0;
    // Tells the two kinds of refusal apart: an item that was not played raises this event, one
    // refused by oneTimeOneDrag does not.
    item->disableEvent.AddListener([&] { ++disabled; });

    // Not played: the press sounds, shakes, plays the error sound and raises disableEvent.
    s.Press(DragScene::Screen(-5, 0));
    EXPECT_FALSE(item->isPickUp());
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(s.t.LogContains("play sound:拿物品"));
    EXPECT_TRUE(s.t.LogContains("play sound:错误音"));
    s.Release();

    // Played, but the press lands beside the item.
    item->Play();
    s.Press(DragScene::Screen(-3, 0));
    EXPECT_FALSE(item->isPickUp());
    s.Release();

    // oneTimeOneDrag while another item is held: only the pick-up sound.
    DragItem* other = s.Item({500, 0});
    other->Play();
    item->oneTimeOneDrag = true;
    s.Press(DragScene::Screen(5, 0));
    ASSERT_TRUE(other->isPickUp());
    // DragStart is called directly because the pointer is busy holding the other item. The
    // disabled count stays at 1 afterwards, so this refusal is not reported as a disabled press.
    item->DragStart();
    EXPECT_FALSE(item->isPickUp());
    EXPECT_EQ(disabled, 1);
}

TEST(DragItem, ClampRectangleNeedsBothCorners) {
    struct Case {
        bool left, right;
        float wantX, wantY;
    };
    // The corners lie at world (-3, 2) and (3, -1). Moving to (6, -3) with both set is clamped per
    // axis to (3, -1); with one corner missing there is no rectangle, and the item follows the
    // pointer to (6, -3) unclamped.
    for (const Case& c : {Case{true, true, 3, -1}, Case{true, false, 6, -3}, Case{false, true, 6, -3}}) {
        DragScene s;
        DragItem* item = s.Item({0, 0});
        if (c.left) item->leftTopPos = s.Node("LeftTop", {-300, 200})->transform();
        if (c.right) item->rightBottomPos = s.Node("RightBottom", {300, -100})->transform();
        item->Play();
        s.Press(DragScene::Screen(0, 0));
        s.MoveTo(6, -3);
        EXPECT_NEAR(item->transform()->position().x, c.wantX, kEps) << c.left << c.right;
        EXPECT_NEAR(item->transform()->position().y, c.wantY, kEps) << c.left << c.right;
    }
}

// No target is added here, and an empty list would finish an item that returns home. With
// AutoBackWhenCancel off the release restores parent and sibling index but leaves the position,
// the drag picture and the unfinished state as they are.
TEST(DragItem, ReleaseWithoutGoingHomeStaysAndNeverFinishes) {
    DragScene s;
    GameObject* dragImage = nullptr;
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        dragImage = s.Node("DragImage", {0, 0}, d->transform());
        d->DragImage = dragImage->transform();
        d->AutoBackWhenCancel = false;
    });
    EXPECT_FALSE(dragImage->activeSelf());  // hidden while resting
    item->Play();
    int finished = 0;
    item->finEvent.AddListener([&] { ++finished; });

    s.Press(DragScene::Screen(-5, 0));
    EXPECT_TRUE(dragImage->activeSelf());
    s.MoveTo(1, 1);
    s.Release();
    // One second is five times the default home move, so a late move or a late finish would show
    // in the checks below.
    s.t.Advance(1);
    EXPECT_EQ(item->transform()->parent(), s.panel);
    EXPECT_EQ(item->transform()->GetSiblingIndex(), 1);
    EXPECT_NEAR(item->transform()->position().x, 1, kEps);
    EXPECT_NEAR(item->transform()->position().y, 1, kEps);
    EXPECT_TRUE(dragImage->activeSelf());
    EXPECT_EQ(finished, 0);
}

TEST(DragItem, HomeAtOnceGoesToTheParentsOrigin) {
    // Two routes lead to an instant return: a release with backHomeTime 0, and BackHomeImmediate
    // called while the item is still held.
    for (bool immediate : {false, true}) {
        DragScene s;
        // The start is off the parent's origin on both axes, so landing at local (0, 0) cannot be
        // confused with a return to the start position.
        DragItem* item = s.Item({-500, 100});
        if (!immediate) item->backHomeTime = 0;
        GameObject* icon = s.Node("Icon", {0, 0}, item->transform());
        // UIIcon is the resting picture: the pick-up hides it and the way home shows it again.
        // DragImage in the test above works the other way round.
        item->UIIcon = icon->transform();
        item->Play();
        s.Press(DragScene::Screen(-5, 1));
        EXPECT_FALSE(icon->activeSelf());
        s.MoveTo(2, 2);
        // The item is tilted while held so that the return has a rotation to undo; otherwise the
        // angle check below would pass without any reset.
        item->transform()->SetLocalEulerAngles({0, 0, 30});
        if (immediate) item->BackHomeImmediate();
        else s.Release();
        EXPECT_EQ(item->transform()->parent(), s.panel);
        EXPECT_NEAR(item->transform()->localPosition().x, 0, kEps);
        EXPECT_NEAR(item->transform()->localPosition().y, 0, kEps);
        EXPECT_NEAR(item->transform()->localEulerAngles().z, 0, kEps);
        // The pictures swap back and the press is rebound by a delayed call of 0 s.
        s.t.Step();
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_FALSE(item->isBackHomeAniming());
    }
}

TEST(DragItem, EmptyTargetListFinishesAtHomeWithTheMark) {
    DragScene s;
    s.Stars();
    GameObject* mark = nullptr;
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        mark = s.Node("Mark", {0, 80}, d->transform());
        d->MarkWhenFinish = true;
    });
    item->Play();
    // The test never assigns item->mark. The item has found its child by itself, and has made it
    // invisible through a CanvasGroup until the finish.
    ASSERT_EQ(item->mark.Get(), mark->transform());
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 0, kEps);
    std::vector<std::string> order;
    item->finEvent.AddListener([&] { order.push_back("fin"); });
    item->ChildActionStopEvent.AddListener([&] { order.push_back("stop"); });

    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0);
    s.Release();
    EXPECT_TRUE(item->isFinish());
    EXPECT_FALSE(item->isActive);
    // Released, then finished (and the finish raises the stop event again).
    EXPECT_EQ(order, (std::vector<std::string>{"stop", "fin", "stop"}));
    // Home after 0.2 s: the stars start ("daojuchuxian") and the mark fades in 2 s later over 0.5 s.
    s.t.Advance(0.25f);
    EXPECT_TRUE(s.t.LogContains("play sound:daojuchuxian"));
    // Counted from the release, the home move ends at 0.2 s, the fade begins at about 2.2 s and
    // ends at about 2.7 s. The checks fall at 2.15 s, just before the fade, and at 2.85 s, just
    // after it.
    s.t.Advance(1.9f);
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 0, kEps);
    s.t.Advance(0.7f);
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 1, kEps);

    // A finished item is inactive: a press only shakes it.
    s.Press(DragScene::Screen(-5, 0));
    EXPECT_FALSE(item->isPickUp());
}

TEST(DragItem, PlayForeverAndClickAndFinishRecords) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    // With playForever the empty list leads to PlayNext and not to the finish: the item stays
    // active, finEvent stays silent, and the stop event is raised a second time.
    item->playForever = true;
    item->isCanClick = true;
    item->targetTrans()->clear();
    item->Play();
    int clicks = 0, finished = 0, stops = 0;
    item->clickEvent.AddListener([&] { ++clicks; });
    item->finEvent.AddListener([&] { ++finished; });
    item->ChildActionStopEvent.AddListener([&] { ++stops; });

    // A press without travel is a click; the item still goes home.
    s.Press(DragScene::Screen(-5, 0));
    s.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(stops, 2);  // release and PlayNext
    EXPECT_TRUE(item->isActive);
    // Waits out the 0.2 s home move, so that the item is back under the pointer at x = -5 and can
    // be pressed again.
    s.t.Advance(0.3f);

    // A press that travels is no click.
    s.Press(DragScene::Screen(-5, 0));
    // One world unit of travel is enough to make this a drag, so the click count keeps its value
    // from the first press.
    s.MoveTo(-4, 0);
    s.Release();
    EXPECT_EQ(clicks, 1);
}

TEST(DragItem, TargetListOperations) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    Transform* a = s.Node("A", {100, 0})->transform();
    Transform* b = s.Node("B", {200, 0})->transform();
    Transform* c = s.Node("C", {300, 0})->transform();

    item->ChangeTarget(a);
    ASSERT_EQ(item->targetTrans()->size(), 1u);
    EXPECT_EQ((*item->targetTrans())[0].Get(), a);
    // Both forms of ChangeTarget replace the list and do not append to it: the earlier entry a is
    // there once, in the place the new vector gives it.
    item->ChangeTarget(std::vector<Transform*>{b, c, a});
    ASSERT_EQ(item->targetTrans()->size(), 3u);
    EXPECT_EQ((*item->targetTrans())[0].Get(), b);

    // Not in the list: only missing entries go, and nothing is logged.
    GameObject* gone = s.Node("Gone", {0, 0});
    // The list now holds b, c, a and an entry whose object is destroyed on the next line. The
    // refused removal still cleans up, which brings the size from four back to three.
    item->targetTrans()->emplace_back(gone->transform());
    DestroyImmediate(gone);
    item->RemoveTarget(s.Node("Other", {0, 0})->transform());
    EXPECT_EQ(item->targetTrans()->size(), 3u);
    EXPECT_FALSE(s.t.LogContains("remove item"));
    item->RemoveTarget(c);
    ASSERT_EQ(item->targetTrans()->size(), 2u);
    EXPECT_EQ((*item->targetTrans())[1].Get(), a);
    EXPECT_TRUE(s.t.LogContains("remove item"));
}

TEST(DragItem, TargetOperationsWithoutTriggerAreRefused) {
    DragScene s2;
    GameObject* bare = nullptr;
    s2.t.Build([&] { bare = s2.Node("Bare", {0, 0}); bare->AddComponent<DragItem>(); });
    s2.t.Step();
    DragItem* lone = bare->GetComponent<DragItem>();
    lone->ChangeTarget(s2.Node("T", {0, 0})->transform());
    lone->RemoveTarget(nullptr);
    // One line for each of the two calls. The null argument makes no difference, since the missing
    // trigger is reported for it as well.
    EXPECT_EQ(s2.t.LogCount("itemActionTrigger is null"), 2u);
    // Without a trigger there is no list to return, so a caller of targetTrans() has to check for
    // null before using it.
    EXPECT_EQ(lone->targetTrans(), nullptr);
}

TEST(DragItem, MoveToLandsTheCheckPointOnTheTarget) {
    DragScene s;
    DragItem* item = s.Item({-500, 0}, /*triggerOnChild=*/true);
    auto* trigger = item->GetItemActionTrigger();
    // The check point sits 0.4 right of and 0.3 below the item. To bring it onto the target at
    // world (3, 2), the item itself has to end at (2.6, 2.3).
    Transform* cp = s.Node("CheckPoint", {40, -30}, item->transform())->transform();
    trigger->checkPoint = cp;
    Transform* target = s.Node("Target", {300, 200})->transform();

    item->MoveTo(target, 0.5f, true);
    s.t.Advance(0.6f);
    EXPECT_NEAR(cp->position().x, target->position().x, kEps);
    EXPECT_NEAR(cp->position().y, target->position().y, kEps);

    // Without alignment the item's own position lands there; with its own node as check point too.
    item->MoveTo(s.Node("Target2", {-200, -100})->transform(), 0.5f, false);
    s.t.Advance(0.6f);
    EXPECT_NEAR(item->transform()->position().x, -2, kEps);
    EXPECT_NEAR(item->transform()->position().y, -1, kEps);
    // With the item's own node as check point the offset is zero, so alignment must give the same
    // result as no alignment. A duration of 0 lands it within one step.
    trigger->checkPoint = item->transform();
    item->MoveTo(target, 0, true);
    s.t.Step();
    EXPECT_NEAR(item->transform()->position().x, 3, kEps);
    EXPECT_NEAR(item->transform()->position().y, 2, kEps);
}

TEST(DragItem, ChangeParentMovesTheHome) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    Transform* shelf = s.Node("Shelf", {200, 200})->transform();
    item->ChangeParent(shelf);
    EXPECT_EQ(item->transform()->parent(), shelf);
    // The item keeps its world position when it changes parent, so its home is recomputed in the
    // shelf's space: -500 - 200 = -700. Keeping the old local value would make the release below
    // end at world x = -3 instead of -5.
    EXPECT_NEAR(item->defPos().x, -700, kEps);
    item->targetTrans()->emplace_back(s.Node("Far", {900, -500})->transform());
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    s.MoveTo(0, 0);
    s.Release();
    s.t.Advance(0.3f);
    EXPECT_EQ(item->transform()->parent(), shelf);
    EXPECT_NEAR(item->transform()->position().x, -5, kEps);
}

TEST(DragItem, IdleShakeEveryThreeSeconds) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    item->ShakeWhenNoTouch = true;
    item->Play();
    // The checks lie on both sides of the three-second mark, at 2.9 s and 3.2 s.
    s.t.Advance(2.9f);
    EXPECT_NEAR(item->transform()->localEulerAngles().z, 0, kEps);
    s.t.Advance(0.3f);
    // A linear punch of 50 degrees about z swings the node just after it starts.
    float z = item->transform()->localEulerAngles().z;
    // The angle is taken as 0 to 360, so a swing to the negative side reads as a large number. For
    // a swing of -5 degrees z is 355, and min(355, 5) gives the 5 degrees of real deflection.
    EXPECT_GT(std::min(z, 360 - z), 1.0f);
}

// Subclass versions of the overridable operations run from the press, AutoPlay and BackHome.
class CountingDragItem : public DragItem {
    ENGINE_COMPONENT(CountingDragItem, DragItem)
public:
    int plays = 0, starts = 0, homes = 0;
    // Each override counts and then forwards to DragItem, so the normal behaviour still runs.
    // Without the forwarding in DragStart the press would pick nothing up and the release would
    // have nothing to send home.
    void Play() override {
        ++plays;
        DragItem::Play();
    }
    void DragStart() override {
        ++starts;
        DragItem::DragStart();
    }
    void BackHomeSetting(float d) override {
        ++homes;
        DragItem::BackHomeSetting(d);
    }
};

TEST(DragItem, OverridesRunThroughTheirSlots) {
    DragScene s;
    CountingDragItem* item = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node("Sub", {0, 0});
        DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
        g->AddComponent<Image>();
        g->AddComponent<ItemActionTrigger>();
        item = g->AddComponent<CountingDragItem>();
        // Set while building, so the first step already starts the item: plays is 1 below although
        // the test has not called Play.
        item->AutoPlay = true;
    });
    s.t.Step();
    EXPECT_EQ(item->plays, 1);
    s.Press(DragScene::Screen(0, 0));
    EXPECT_EQ(item->starts, 1);
    s.Release();
    EXPECT_EQ(item->homes, 1);
    item->BackHomeImmediate();
    EXPECT_EQ(item->homes, 2);
    // Calls by name reach the override too.
    item->gameObject()->SendMessage("Play");
    // The lookup by the string "Play" ends in the subclass version, so a subclass does not need to
    // register the name again.
    EXPECT_EQ(item->plays, 2);
}

TEST(DragItem, DestroyedTargetWhileHeldIsDropped) {
    DragScene s;
    DragItem* item = s.Item({-500, 0});
    GameObject* target = s.Node("Target", {500, 0});
    item->ChangeTarget(target->transform());
    item->Play();
    s.Press(DragScene::Screen(-5, 0));
    DestroyImmediate(target);
    // Moves to where the target stood. The dead entry is dropped while the item is held, so the
    // release finds an empty list and finishes the item.
    s.MoveTo(5, 0);
    EXPECT_TRUE(item->targetTrans()->empty());
    s.Release();
    EXPECT_TRUE(item->isFinish());
}

TEST(DragItem, ViewOperationsPlayLaterAndHideAtTheFinish) {
    DragScene s;
    ViewItemDisplay* view = nullptr;
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        view = d->gameObject()->AddComponent<ViewItemDisplay>();
        view->displayAnimType = DisplayAnimType::Fade;
    });
    EXPECT_FALSE(view->isShowing());

    item->PlayWithAnim();
    EXPECT_TRUE(view->isShowing());
    // The view is visible at once, but the item becomes active between 0.45 s and 0.55 s, after
    // the show animation. Until then a press would be refused.
    s.t.Advance(0.45f);
    EXPECT_FALSE(item->isActive);
    s.t.Advance(0.1f);
    EXPECT_TRUE(item->isActive);
    // The finish hides the view (once the show animation has ended: requests wait their turn).
    item->PlayNext();
    // There are no targets, so PlayNext finishes the item. The long wait covers the queued hide
    // request and the hide animation.
    s.t.Advance(1.6f);
    EXPECT_FALSE(view->isShowing());

    item->PlayWithShow();
    s.t.Advance(1);
    EXPECT_TRUE(view->isShowing());
    EXPECT_TRUE(item->isActive);
    item->Hide();
    s.t.Advance(1);
    EXPECT_FALSE(view->isShowing());

    // Without a view each is refused with one line.
    DestroyImmediate(view);
    // DestroyImmediate removed just the component; the item lives on. From here the view pointer
    // is dangling and must not be used.
    item->PlayWithShow();
    item->PlayWithAnim();
    item->Hide();
    EXPECT_EQ(s.t.LogCount("ViewItemDisplay is null"), 3u);
}

TEST(DragItem, MarkOnCallAndRepeatingHint) {
    DragScene s;
    s.Stars();
    Guide* guide = s.Hints();
    GameObject* mark = nullptr;
    DragItem* item = s.Item({-500, 0}, false, [&](DragItem* d) {
        mark = s.Node("Mark", {0, 80}, d->transform());
        d->MarkWhenCall = true;
    });
    int after = 0;
    item->ShowMark(Action<>([&] { ++after; }));
    EXPECT_TRUE(s.t.LogContains("play sound:daojuchuxian"));
    // No home move comes first here, so the 2 s wait runs from the call itself: still invisible at
    // 1.9 s, fully visible by 2.6 s. The callback runs after the fade, not when ShowMark returns.
    s.t.Advance(1.9f);
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 0, kEps);
    EXPECT_EQ(after, 0);
    s.t.Advance(0.7f);
    EXPECT_NEAR(mark->GetComponent<CanvasGroup>()->alpha(), 1, kEps);
    EXPECT_EQ(after, 1);

    // The sliding hint from the item to its first target repeats under the item's key until hidden.
    Transform* target = s.Node("Target", {300, 0})->transform();
    item->ChangeTarget(target);
    item->ShowGuideLoop();
    s.t.StepFrames(2);
    EXPECT_TRUE(guide->hand->gameObject()->activeSelf());
    item->HideGuideLoop();
    // Three seconds leave time for a repetition that was already scheduled; if hiding did not
    // cancel it, the hand would be visible again.
    s.t.Advance(3);
    EXPECT_FALSE(guide->hand->gameObject()->activeSelf());
}

TEST(DragItem, MissingMarkIsLogged) {
    DragScene bare;
    DragItem* plain = bare.Item({0, 0});
    plain->ShowMark();
    // The message ends with the name of the item's object, which helps to find the item that lacks
    // its mark child.
    EXPECT_TRUE(bare.t.LogContains("Missing mark:Item"));
}

}  // namespace
