// The small moving props: the insect's legs and turns, the belt's tiles and legs, the trail's copies,
// the cycling node, the line and the bubble.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/LineRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/props/ChongMove.h"
#include "minigames/props/LoopDisplayItem.h"
#include "minigames/props/MyLine.h"
#include "minigames/props/MySpriteTail.h"
#include "minigames/props/PaoPaoItem.h"
#include "minigames/props/UIBGLoopMoveBack.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Drives each prop in its own engine with fixed frames of 0.01 s, so that times can be checked as
// numbers of frames. Each test builds its nodes, steps one frame so the components get going, and
// then compares positions, angles, alpha or lists with worked-out values. Where an event falls
// between two frames, the checks stand on both sides of it or allow a small tolerance.
constexpr float kFrame = 0.01f;

// The cast is unchecked, so pass only nodes made with CreateUI.
RectTransform* Rt(Transform* t) { return static_cast<RectTransform*>(t); }

// A node without a CanvasGroup counts as fully visible.
float Alpha(Transform* t) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

}  // namespace

TEST(ChongMoveTest, AHorizontalInsectWalksLeftAndRightTurningAboutYAndResumesAfterBeingPutDown) {
    TestEngine t;
    ChongMove* bug = nullptr;
    Transform* shadow = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Bug");
        g->transform()->SetLocalPosition({100, 50, 0});
        bug = g->AddComponent<ChongMove>();
        // The ends are the start position plus and minus the offset: 100 + 30 = 130 and 100 - 30 =
        // 70. With OffsetY 0 the walk stays level.
        bug->OffsetX = 30;
        bug->OffsetY = 0;
        // Equal limits leave nothing to chance: every leg lasts exactly 1 s.
        bug->timeMin = bug->timeMax = 1;
        shadow = GameObject::CreateUI("Shadow", g->transform())->transform();
        bug->shadow = shadow;
    });
    t.Step(kFrame);
    EXPECT_EQ(bug->startX, 130);
    EXPECT_EQ(bug->endX, 70);
    float minX = 1e9, maxX = -1e9;
    // 2.6 s cover the leg to 130, the leg to 70 and part of the way back. Frames 50 and 150 fall
    // in the middle of the first two legs, away from the turns.
    for (int f = 0; f < 260; ++f) {
        t.Step(kFrame);
        Vector3 p = bug->transform()->localPosition();
        EXPECT_EQ(p.y, 50);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        // The absolute value makes 180 and -180 the same heading.
        float yAngle = std::abs(Mathf::DeltaAngle(0, bug->transform()->localEulerAngles().y));
        if (f == 50) {
            EXPECT_NEAR(yAngle, 180, 0.5f);  // towards 130
        }
        if (f == 150) {
            EXPECT_NEAR(yAngle, 0, 0.5f);  // towards 70
        }
        EXPECT_NEAR(Mathf::DeltaAngle(0, bug->transform()->localEulerAngles().x), 0, 0.01f);
    }
    EXPECT_NEAR(maxX, 130, 0.01f);
    EXPECT_NEAR(minX, 70, 0.01f);

    bug->PickUp();
    EXPECT_TRUE(t.LogContains("play sound:虫子惨叫"));
    EXPECT_EQ(Alpha(shadow), 0);
    float held = bug->transform()->localPosition().x;
    t.Advance(0.5f, kFrame);
    // Compared exactly, as no movement at all may go on while the insect is held.
    EXPECT_EQ(bug->transform()->localPosition().x, held);
    bug->PickDown();
    EXPECT_EQ(Alpha(shadow), 1);
    float reached = held;
    // 1.05 s is just over one leg, enough to arrive but too short to show a wrong end first and
    // the right one later.
    for (int f = 0; f < 105; ++f) {
        t.Step(kFrame);
        reached = std::max(reached, bug->transform()->localPosition().x);
    }
    EXPECT_NEAR(reached, 130, 0.01f);  // the same end, from where it was
    bug->BeKilled();
    EXPECT_EQ(Alpha(bug->transform()), 0);
}

TEST(UIBGLoopMoveBackTest, TilesArePlacedThenReusedAndTheBeltMovesALegEach3425Seconds) {
    TestEngine t;
    UIBGLoopMoveBack* belt = nullptr;
    Transform* tiles = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::CreateUI("Belt");
        belt = g->AddComponent<UIBGLoopMoveBack>();
        belt->chuanSongDaiSlot = g->transform();
        tiles = GameObject::CreateUI("Tiles", g->transform())->transform();
        belt->chuanSongDaiDiZuoSlot = tiles;
        belt->chuanSongDaiDiZuoItemPrefab = GameObject::CreateUI("Tile");
    });
    t.Step(kFrame);
    for (int i = 1; i <= 6; ++i) {
        belt->AddDiZuo();
        // Each new tile becomes the first child, one width of 1370 further left; the sixth is at
        // -8220.
        EXPECT_EQ(Rt(tiles->GetChild(0))->anchoredPosition().x, -1370.0f * i);
    }
    // New tiles go to the front, so the last child is the oldest one and the next to be reused.
    Transform* first = tiles->GetChild(5);
    belt->AddDiZuo();
    EXPECT_EQ(tiles->childCount(), 6);
    EXPECT_EQ(tiles->GetChild(0), first);
    // The seventh position, 7 * -1370, although only six tiles exist.
    EXPECT_EQ(Rt(first)->anchoredPosition().x, -9590);

    belt->Play();  // the eighth tile, then legs of 3.425 s
    EXPECT_EQ(belt->diZuoItemCount, 8);
    t.Advance(3.42f, kFrame);
    EXPECT_EQ(belt->diZuoItemCount, 8);
    // 3.43 s in total, just past the end of the first leg at 3.425 s, when the ninth tile is due.
    t.Advance(0.01f, kFrame);
    EXPECT_EQ(belt->diZuoItemCount, 9);
    // A leg moves the belt by one tile width, 400 units a second on average, so the tolerance of 5
    // covers one frame of overrun.
    EXPECT_NEAR(Rt(belt->transform())->anchoredPosition().x, 1370, 5);
}

TEST(MySpriteTailTest, CopiesOnlyWhileMovingAtMostEachIntervalAndReusesFadedOnes) {
    TestEngine t;
    MySpriteTail* tail = nullptr;
    Transform* parent = nullptr;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Root");
        parent = root->transform();
        // The holder stands between the picture and the root to show that copies land under the
        // root, not beside the picture.
        GameObject* holder = GameObject::CreateUI("Holder", root->transform());
        tail = GameObject::CreateUI("Picture", holder->transform())->AddComponent<MySpriteTail>();
    });
    t.Step(kFrame);
    Transform* pic = tail->transform();
    t.Advance(0.2f, kFrame);
    EXPECT_EQ(tail->tailItemUsingList.size(), 0u);  // standing still: none
    for (int f = 0; f < 20; ++f) {  // 0.2 s moving: copies at most every 0.05 s
        pic->Translate({0.1f, 0, 0});
        t.Step(kFrame);
    }
    size_t made = tail->tailItemUsingList.size();
    EXPECT_GE(made, 3u);
    // 0.2 s hold four intervals of 0.05 s. Three is accepted too, because a copy can only come on
    // a whole frame and may slip to the next.
    EXPECT_LE(made, 4u);
    t.Advance(0.06f, kFrame);  // one more for the way moved since the last copy, then none
    EXPECT_EQ(tail->tailItemUsingList.size(), made + 1);
    made += 1;
    EXPECT_EQ(parent->GetChild(0)->gameObject()->name, "Tail");  // behind the others
    // Long enough for every copy to fade and move from the list in use to the list of free ones.
    t.Advance(0.6f, kFrame);
    EXPECT_EQ(tail->tailItemUsingList.size(), 0u);
    EXPECT_EQ(tail->tailItemList.size(), made);
    // Held as a Ref, which reads as false once the object is destroyed; a plain pointer couldn't
    // be tested after Stop.
    Ref<GameObject> reused = tail->tailItemList.front();
    pic->Translate({0.1f, 0, 0});
    t.Step(kFrame);
    ASSERT_EQ(tail->tailItemUsingList.size(), 1u) << tail->tailItemList.size();
    EXPECT_EQ(tail->tailItemUsingList[0], reused);

    tail->Stop();
    EXPECT_TRUE(tail->tailItemList.empty());
    // Gives the destroyed copies a frame to leave the tree before it is searched.
    t.Step(kFrame);
    EXPECT_FALSE(parent->Find("Tail"));
    tail->Play();
    t.Advance(0.06f, kFrame);  // past the interval of the last copy
    pic->Translate({0.1f, 0, 0});
    t.Step(kFrame);
    ASSERT_EQ(tail->tailItemUsingList.size(), 1u);
    EXPECT_FALSE(reused);  // destroyed by Stop
    EXPECT_TRUE(tail->tailItemUsingList[0]);  // a fresh copy
}

TEST(LoopDisplayItemTest, ShowsTheSecondElementFirstAndCyclesEachTime) {
    // With three children the display has to move on; a single child has to stay visible through
    // all the turns.
    for (int count : {3, 1}) {
        TestEngine t;
        LoopDisplayItem* loop = nullptr;
        std::vector<Transform*> kids;
        t.Build([&] {
            loop = GameObject::CreateUI("Loop")->AddComponent<LoopDisplayItem>();
            for (int i = 0; i < count; ++i) kids.push_back(GameObject::CreateUI("k", loop->transform())->transform());
        });
        t.Step(kFrame);
        // Collects every child at full alpha, so two shown at once, or none, would fail the
        // comparison as well.
        auto shown = [&] {
            std::vector<int> v;
            for (int i = 0; i < count; ++i)
                if (Alpha(kids[static_cast<size_t>(i)]) == 1) v.push_back(i);
            return v;
        };
        if (count == 1) {
            EXPECT_EQ(shown(), std::vector<int>{0});
            t.Advance(0.35f, kFrame);
            EXPECT_EQ(shown(), std::vector<int>{0});
            continue;
        }
        EXPECT_EQ(shown(), std::vector<int>{1});
        // Slightly over the 0.1 s turn, which keeps the checks off the exact moment of change. The
        // order is 1, 2, 0.
        t.Advance(0.105f, kFrame);
        EXPECT_EQ(shown(), std::vector<int>{2});
        t.Advance(0.1f, kFrame);
        EXPECT_EQ(shown(), std::vector<int>{0});
    }
}

TEST(MyLineAndPaoPaoTest, TheLineJoinsItsEndsAndTheBubblePops) {
    TestEngine t;
    MyLine* line = nullptr;
    Transform *a = nullptr, *b = nullptr;
    PaoPaoItem* bubble = nullptr;
    t.Build([&] {
        GameObject* g = GameObject::Create("Line");
        line = g->AddComponent<MyLine>();
        line->line = g->AddComponent<LineRenderer>();
        a = GameObject::Create("A")->transform();
        b = GameObject::Create("B")->transform();
        a->SetPosition({1, 2, 3});
        b->SetPosition({4, 5, 6});
        line->tran1 = a;
        line->tran2 = b;
        bubble = GameObject::CreateUI("Bubble")->AddComponent<PaoPaoItem>();
    });
    t.Step(kFrame);
    ASSERT_EQ(line->line->positionCount(), 2);
    // B stands at z 6, but the line is drawn flat at z 0.
    EXPECT_EQ(line->line->GetPosition(1), (Vector3{4, 5, 0}));
    line->Stop();
    EXPECT_FALSE(line->gameObject()->activeSelf());

    bubble->gameObject()->SendMessage("AnimPlay");
    // The scene adds only PaoPaoItem, so the display has to come from the bubble itself.
    EXPECT_TRUE(bubble->GetComponent<ViewItemDisplay>());
    EXPECT_TRUE(t.LogContains("play sound:doudou"));
}
