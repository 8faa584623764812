// Counted containers: the fill pictures of both inventories, the counting, the carrying hand that
// takes single units from sources to destinations, the hand's pictures and the end of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "interaction/containers/ItemCarry2.h"
#include "interaction/containers/ItemCarryHand.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/containers/ItemInventory.h"
#include "tests/interaction/CallCounter.h"
#include "tests/interaction/DragFixture.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

// Scenes are built in code, then inventories and hands are driven by direct calls, sent messages
// or a held pointer, and the result is read back from group alphas, counts and log lines. Fields
// are set inside Build, and a frame is stepped afterwards where a test needs the set-up to have
// run on them. CarryRoom is the shared stage: units pass from a source through the hand into a
// destination, and its destinations also serve the end-of-game test. Fades are sampled part way
// and again past their end, so the length of each time step matters.
constexpr float kEps = 1e-3f;

// A node without a CanvasGroup counts as fully visible, so a test that expects 0 also proves that
// the component gave the node a group.
float Alpha(Transform* node) {
    auto* g = node->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// An inventory with `pictures` fill pictures as children (none: it shows on its own node).
template <class T>
T* MakeInventory(DragScene& s, int pictures, int max, const std::string& name = "Inventory") {
    T* inv = nullptr;
    s.t.Build([&] {
        GameObject* g = s.Node(name, {0, 0});
        inv = g->AddComponent<T>();
        inv->itemCountMax = max;
        // The array order is the fill order: picture 0 takes the first share of the count, so the
        // alpha lists in the tests read from left to right.
        for (int i = 0; i < pictures; ++i) inv->displayArray.emplace_back(s.Node("Fill" + std::to_string(i), {0, 0}, g->transform())->transform());
    });
    // The set-up runs in this frame, after the maximum and the pictures are in place. Without
    // pictures it is also what puts the node itself into displayArray.
    s.t.Step();
    return inv;
}

std::vector<float> Alphas(const ItemInventory* inv) {
    std::vector<float> out;
    for (auto& p : inv->displayArray) out.push_back(Alpha(p.Get()));
    return out;
}

void ExpectAlphas(const ItemInventory* inv, const std::vector<float>& want, const std::string& what) {
    std::vector<float> got = Alphas(inv);
    // The assertion leaves this helper before the loop could index past a shorter list, but it
    // does not end the calling test, which carries on after the call.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], kEps) << what << " picture " << i;
}

TEST(ItemInventory, PicturesShowTheirShareOfTheCount) {
    struct Row {
        int count, max;
        std::vector<float> alphas;
    };
    // The count is spread over the pictures as count / max * 3: 5 of 10 gives 1.5, so one full
    // picture, one at half and one empty, and 4 of 10 gives 1.2. Counts past either end are held
    // at all full or all empty. A maximum of 0 or less must not divide: one unit then shows as
    // full and no unit as empty.
    for (const Row& r : {Row{5, 10, {1, 0.5f, 0}}, Row{0, 10, {0, 0, 0}}, Row{4, 10, {1, 0.2f, 0}}, Row{10, 10, {1, 1, 1}},
                         Row{12, 10, {1, 1, 1}}, Row{-1, 10, {0, 0, 0}}, Row{1, 0, {1, 1, 1}}, Row{0, 0, {0, 0, 0}},
                         Row{0, -3, {0, 0, 0}}}) {
        DragScene s;
        auto* inv = MakeInventory<ItemInventory>(s, 3, r.max);
        // Writing the field directly skips AddItem, so no event and no fade take part, and the
        // alphas can be read right after the update without stepping a frame.
        inv->itemCount = r.count;
        inv->UpdateDisplayTest();
        ExpectAlphas(inv, r.alphas, std::to_string(r.count) + " of " + std::to_string(r.max));
    }
}

TEST(ItemInventory, WithoutPicturesItShowsOnItsOwnNode) {
    DragScene s;
    auto* inv = MakeInventory<ItemInventory>(s, 0, 4);
    ASSERT_EQ(inv->displayArray.size(), 1u);
    EXPECT_EQ(inv->displayArray[0].Get(), inv->transform());
    EXPECT_FLOAT_EQ(Alpha(inv->transform()), 0) << "empty at start";
    inv->itemCount = 2;
    inv->UpdateDisplayTest();
    // The single picture carries the whole share: 2 of 4 is 0.5.
    EXPECT_FLOAT_EQ(Alpha(inv->transform()), 0.5f);
}

TEST(ItemInventory, CountsWithoutBoundsRaisingFullEachTimeAndFadesOverHalfASecond) {
    DragScene s;
    // Two pictures for a maximum of 2 make each picture stand for exactly one unit.
    auto* inv = MakeInventory<ItemInventory>(s, 2, 2);
    // The second picture's first child carries a particle effect.
    GameObject* sparkle = s.Node("Sparkle", {0, 0}, inv->displayArray[1].Get());
    auto* effect = sparkle->AddComponent<ParticleSystem>();
    int full = 0;
    // The listener is added before the first unit, so the total at the end covers each time the
    // event is raised.
    inv->fullEvent.AddListener([&] { ++full; });
    inv->AddItem();
    s.t.Advance(0.25f);
    // Halfway through the fade the bounds are wide on purpose: they show that a fade is running
    // without fixing its curve.
    EXPECT_GT(Alpha(inv->displayArray[0].Get()), 0.3f);
    EXPECT_LT(Alpha(inv->displayArray[0].Get()), 1);
    // Together with the step before this makes 0.55 s, just past the half second, so the fade has
    // ended.
    s.t.Advance(0.3f);
    ExpectAlphas(inv, {1, 0}, "1 of 2");
    // The node was created active, so finding it off shows that the update switches the effect off
    // while its picture is not filled.
    EXPECT_FALSE(sparkle->activeSelf());
    inv->AddItem();
    // No frame is stepped after AddItem: the effect starts with the count, not when the picture
    // has faded in.
    EXPECT_TRUE(sparkle->activeSelf());
    EXPECT_TRUE(effect->isPlaying());
    inv->AddItem();
    // The first unit raises nothing; the second (2 of 2) and the third (3 of 2) raise the event
    // once each.
    EXPECT_EQ(full, 2) << "at and past the maximum";
    EXPECT_EQ(inv->itemCount, 3);
    EXPECT_FALSE(inv->HaveSpace());
    // Four removals take the count from 3 to -1. The count itself is not held at 0, so HaveItem
    // has to treat a negative count as empty.
    for (int i = 0; i < 4; ++i) inv->RemoveItem();
    EXPECT_EQ(inv->itemCount, -1);
    EXPECT_FALSE(inv->HaveItem());
    EXPECT_FALSE(sparkle->activeSelf());
    s.t.Advance(0.55f);
    ExpectAlphas(inv, {0, 0}, "-1 of 2");
}

TEST(ItemInventory2, ShowsWholePicturesRoundedHalfToEven) {
    struct Row {
        int count;
        std::vector<float> alphas;
    };
    // Five pictures for ten units make the share count / 2, rounded to a whole picture: 5 gives
    // 2.5 and shows 2, 3 gives 1.5 and shows 2, 1 gives 0.5 and shows none, 7 gives 3.5 and shows
    // 4. Rounding halves up would show 3 and 1 for the counts 5 and 1, so those rows tell the two
    // rules apart.
    for (const Row& r : {Row{5, {1, 1, 0, 0, 0}}, Row{3, {1, 1, 0, 0, 0}}, Row{1, {0, 0, 0, 0, 0}}, Row{7, {1, 1, 1, 1, 0}},
                         Row{10, {1, 1, 1, 1, 1}}}) {
        DragScene s;
        auto* inv = MakeInventory<ItemInventory2>(s, 5, 10);
        inv->itemCount = r.count;
        inv->UpdateDisplayTest();
        s.t.Step();
        ExpectAlphas(inv, r.alphas, std::to_string(r.count));
    }
}

// The hand at world (-5, -3) with an image that takes the press and a picture of the unit, and
// containers with images in a row: sources "Full" (2 of 10) at (-2, 2) and "Empty" (0) at (-4, 0),
// destinations "Small" (0 of 1) at (2, 2) and "Big" (0 of 2) at (4, 0).
struct CarryRoom {
    // Declared first, so the engine exists before the constructor builds anything in it and is
    // destroyed after the other members.
    DragScene s;
    ItemCarry2* carrier = nullptr;
    Transform* hand = nullptr;
    CallCounter* handCalls = nullptr;
    ItemInventory *full = nullptr, *empty = nullptr, *small = nullptr, *big = nullptr;
    Guide* guide = nullptr;

    CarryRoom() {
        // The hints get a build of their own ahead of the room, so the guide already exists when
        // the carrier is set up.
        guide = s.Hints();
        s.t.Build([&] {
            // Positions are canvas units, 100 to a world unit, so {-200, 200} is world (-2, 2) and
            // each box is one world unit wide.
            auto box = [&](const std::string& name, Vector2 at, int count, int max) {
                GameObject* g = s.Node(name, at);
                DragScene::Rect(g->transform())->SetSizeDelta({100, 100});
                g->AddComponent<Image>();
                auto* inv = g->AddComponent<ItemInventory>();
                inv->itemCount = count;
                inv->itemCountMax = max;
                return inv;
            };
            full = box("Full", {-200, 200}, 2, 10);
            empty = box("Empty", {-400, 0}, 0, 10);
            small = box("Small", {200, 200}, 0, 1);
            big = box("Big", {400, 0}, 0, 2);
            GameObject* h = s.Node("Hand", {-500, -300});
            DragScene::Rect(h->transform())->SetSizeDelta({80, 80});
            h->AddComponent<Image>();
            handCalls = h->AddComponent<CallCounter>();
            hand = h->transform();
            carrier = s.Node("Carrier", {0, 0})->AddComponent<ItemCarry2>();
            carrier->followStartType = FollowStartType::ClickStart;
            carrier->Hand = h;
            // The hand's own node is the check point for both ends, so what counts is where the
            // hand is over a container.
            carrier->StartingPoint.checkPoint = hand;
            carrier->StartingPoint.targetTriggers = {full->gameObject(), empty->gameObject()};
            carrier->EndPoint.checkPoint = hand;
            carrier->EndPoint.targetTriggers = {small->gameObject(), big->gameObject()};
        });
        s.t.Step();
    }
    // The pixel is worked out from where the hand is now: at the start world (-5, -3) is pixel
    // (460, 240).
    void Press() { s.Press(DragScene::ScreenOf(hand)); }
    // A hidden arrow does not count, even if it was left at the container's position.
    bool ArrowAt(ItemInventory* inv) const {
        Transform* arrow = guide->arrow.Get();
        return arrow->gameObject()->activeSelf() && Vector3::Distance(arrow->position(), inv->transform()->position()) < kEps;
    }
};

TEST(ItemCarry2, CarriesOneUnitAtATimeFromASourceHoldingOneToADestinationWithSpace) {
    CarryRoom r;
    EXPECT_FALSE(r.carrier->isActive) << "until the hand is pressed";
    r.Press();
    EXPECT_TRUE(r.carrier->isActive);
    EXPECT_EQ(r.carrier->currentStep, 1);
    // "Empty" is nearer to the hand at (-5, -3), about 3.2 units against 5.8 for "Full", so the
    // arrow shows that empty sources are left out before distances are compared.
    EXPECT_TRUE(r.ArrowAt(r.full)) << "the nearest source that holds a unit";
    EXPECT_EQ(r.handCalls->Count("AnimStop"), 1);

    // An empty source gives nothing and no carrying step.
    r.s.MoveTo(-4, 0);
    EXPECT_EQ(r.carrier->currentStep, 1);
    EXPECT_FALSE(r.carrier->isHaveGoods);
    EXPECT_EQ(r.empty->itemCount, 0);
    // The log keeps its lines, so this has to be checked before the first real pick-up; it gives
    // the later check for the same sound its meaning.
    EXPECT_FALSE(r.s.t.LogContains("play sound:shua"));

    r.s.MoveTo(-2, 2);
    EXPECT_EQ(r.carrier->currentStep, 2);
    EXPECT_TRUE(r.carrier->isHaveGoods);
    EXPECT_EQ(r.carrier->fromInv.Get(), r.full);
    // The unit leaves the source at the pick-up, not at the delivery, which is why a cancel has to
    // give it back.
    EXPECT_EQ(r.full->itemCount, 1);
    EXPECT_EQ(r.handCalls->Count("ShowItem"), 1);
    EXPECT_EQ(r.handCalls->Count("AnimPlay"), 1);
    EXPECT_TRUE(r.s.t.LogContains("play sound:shua"));
    EXPECT_TRUE(r.carrier->isAction);
    // From (-2, 2) "Small" is 4 units away and "Big" about 6.3.
    EXPECT_TRUE(r.ArrowAt(r.small)) << "the nearest destination with space";
    // The carrier stays in its action for a short time after a pick-up; the test waits for it to
    // end before moving on to a destination.
    r.s.t.Advance(0.22f);
    EXPECT_FALSE(r.carrier->isAction);

    r.s.MoveTo(2, 2);
    EXPECT_EQ(r.small->itemCount, 1);
    EXPECT_FALSE(r.carrier->isHaveGoods);
    EXPECT_EQ(r.handCalls->Count("HideItem"), 1);
    EXPECT_TRUE(r.s.t.LogContains("Step2"));
    // After a delivery the carrier looks for a source again while the pointer is still held, so no
    // second press is needed.
    EXPECT_EQ(r.carrier->currentStep, 1);

    // The next unit: the full destination is passed over, the hand keeps its unit.
    r.s.MoveTo(-2, 2);
    r.s.t.Advance(0.22f);
    // "Small" holds 1 of 1 by now, so the hint goes to "Big" although it is farther away.
    EXPECT_TRUE(r.ArrowAt(r.big));
    r.s.MoveTo(2, 2);
    EXPECT_EQ(r.small->itemCount, 1);
    EXPECT_TRUE(r.carrier->isHaveGoods);

    // A release gives it back to its source, once.
    r.s.Release();
    r.s.t.Step();
    EXPECT_FALSE(r.carrier->isActive);
    // The second pick-up took "Full" from 1 to 0, and the release brings it back to 1.
    EXPECT_EQ(r.full->itemCount, 1);
    EXPECT_FALSE(r.carrier->isHaveGoods);
    EXPECT_NEAR(r.hand->localPosition().Magnitude(), 0, kEps) << "back in place";
    // A cancel with nothing in the hand must leave the count alone; a second return would make it
    // 2.
    r.carrier->Cancel();
    EXPECT_EQ(r.full->itemCount, 1);
    // One from the delivery, one from the release and one from the direct Cancel, which sends it
    // although the hand is empty.
    EXPECT_EQ(r.handCalls->Count("HideItem"), 3) << "sent at every cancel";
}

TEST(ItemCarryHand, FadesTheUnitPictureWhileTheSecondKindSwapsTheHandAtOnce) {
    DragScene s;
    ItemCarryHand* hand = nullptr;
    ItemCarryHand2* hand2 = nullptr;
    s.t.Build([&] {
        GameObject* a = s.Node("Hand", {0, 0});
        hand = a->AddComponent<ItemCarryHand>();
        hand->DisplayGoods = s.Node("Unit", {0, 0}, a->transform())->transform();
        GameObject* b = s.Node("Hand2", {0, 0});
        hand2 = b->AddComponent<ItemCarryHand2>();
        hand2->touchDisplay = s.Node("Carrying", {0, 0}, b->transform())->transform();
        hand2->cancelDisplay = s.Node("Empty", {0, 0}, b->transform())->transform();
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(hand->DisplayGoods.Get()), 0);
    EXPECT_FLOAT_EQ(Alpha(hand2->touchDisplay.Get()), 0);
    EXPECT_FLOAT_EQ(Alpha(hand2->cancelDisplay.Get()), 1);
    // The messages go by name, the same names the carrier's hand receives in CarryRoom, so the
    // hand's pictures are tested here without a carrier.
    hand->gameObject()->SendMessage("ShowItem");
    hand2->gameObject()->SendMessage("ShowItem");
    // Read before any frame is stepped, which is what sets this hand apart from the fading one.
    EXPECT_FLOAT_EQ(Alpha(hand2->touchDisplay.Get()), 1);
    EXPECT_FLOAT_EQ(Alpha(hand2->cancelDisplay.Get()), 0);
    s.t.Advance(0.25f);
    EXPECT_GT(Alpha(hand->DisplayGoods.Get()), 0.3f);
    EXPECT_LT(Alpha(hand->DisplayGoods.Get()), 1);
    s.t.Advance(0.3f);
    EXPECT_NEAR(Alpha(hand->DisplayGoods.Get()), 1, kEps);
    hand2->gameObject()->SendMessage("HideItem");
    EXPECT_FLOAT_EQ(Alpha(hand2->touchDisplay.Get()), 0);
    EXPECT_FLOAT_EQ(Alpha(hand2->cancelDisplay.Get()), 1);
}

TEST(ItemDrag2InventoryType2, FinishesWhenEveryEndContainerIsFull) {
    CarryRoom r;
    ItemDrag2InventoryType2* end = nullptr;
    GameObject* receiver = nullptr;
    r.s.t.Build([&] {
        end = r.s.Node("Game", {0, 0})->AddComponent<ItemDrag2InventoryType2>();
        end->EndInvs = {r.small->transform(), r.big->transform()};
        receiver = GameObject::Create("Receiver");
        receiver->AddComponent<CallCounter>();
        end->finishMessage = MyMessage(receiver, "Play", "", nullptr);
    });
    // The game's set-up runs here, before the first unit is added, so it can follow the containers
    // from empty to full.
    r.s.t.Step();
    int finished = 0;
    end->finEvent.AddListener([&] { ++finished; });
    r.small->AddItem();  // full, the other not
    EXPECT_EQ(finished, 0);
    r.big->AddItem();
    // "Big" takes 2 units, so its first one leaves the game open and this one fills the last
    // container.
    r.big->AddItem();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(receiver->GetComponent<CallCounter>()->Count("Play"), 1);
    EXPECT_EQ(r.s.t.LogCount("play sound:小成功"), 1u);
}

TEST(ItemDrag2InventoryType2, EditorInitSetsUpTheContainersAndTheHand) {
    DragScene s;
    ItemDrag2InventoryType2* game = nullptr;
    Transform *a = nullptr, *b = nullptr, *hand = nullptr;
    s.t.Build([&] {
        game = s.Node("Game", {0, 0})->AddComponent<ItemDrag2InventoryType2>();
        a = s.Node("From", {-200, 0})->transform();
        b = s.Node("To", {200, 0})->transform();
        hand = s.Node("Hand", {0, -300})->transform();
        game->StartInvs = {a};
        game->EndInvs = {b};
        game->Hand = hand;
    });
    // The nodes carry none of the components yet, and no frame is stepped after the call: what is
    // checked below is in place when EditorInit returns.
    game->EditorInit();
    EXPECT_TRUE(a->gameObject()->GetComponent<ItemInventory>());
    EXPECT_TRUE(b->gameObject()->GetComponent<ItemInventory>());
    EXPECT_TRUE(hand->gameObject()->GetComponent<ItemCarryHand>());
    auto* carrier = hand->gameObject()->GetComponent<ItemCarry2>();
    ASSERT_TRUE(carrier);
    // The hand was built without children, so this node comes from EditorInit; both ends share it,
    // where CarryRoom uses the hand itself.
    Transform* checkPoint = hand->Find("CheckPoint");
    ASSERT_TRUE(checkPoint);
    EXPECT_EQ(carrier->followStartType, FollowStartType::ClickStart);
    EXPECT_EQ(carrier->Hand.Get(), hand->gameObject());
    EXPECT_EQ(carrier->StartingPoint.checkPoint.Get(), checkPoint);
    EXPECT_EQ(carrier->EndPoint.checkPoint.Get(), checkPoint);
    ASSERT_EQ(carrier->StartingPoint.targetTriggers.size(), 1u);
    EXPECT_EQ(carrier->StartingPoint.targetTriggers[0].Get(), a->gameObject());
    EXPECT_EQ(carrier->EndPoint.targetTriggers[0].Get(), b->gameObject());
    // A second run has to find and reuse the check point and the carrier, so the counts below stay
    // at one.
    game->EditorInit();  // again: nothing doubles
    EXPECT_EQ(hand->childCount(), 1);
    EXPECT_EQ(hand->gameObject()->GetComponents<ItemCarry2>().size(), 1u);
}

}  // namespace
