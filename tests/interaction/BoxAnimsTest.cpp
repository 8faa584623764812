// The box animations a drop target plays (into a box, to a new slot, changing and opening boxes,
// vanishing into the target), the fly-in-and-out item and the pick-up receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/boxes/ItemChangeBoxAnim.h"
#include "interaction/boxes/ItemDrag2DIsplay.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/boxes/ItemMoveToNewPosAnim.h"
#include "interaction/boxes/ItemOutBoxAnim.h"
#include "interaction/boxes/PickUpItemAnimBase.h"
#include "interaction/drag/DragItem.h"
#include "tests/interaction/CallCounter.h"
#include "tests/interaction/DragFixture.h"
#include "ui/relays/PointerDown.h"

using namespace engine;

namespace {

// Pins the moments of the animations from both sides. A test builds its objects in Build, steps
// once so that the components set themselves up, notes Time::time() and starts the animation;
// StepTo then stops just before and just after a deadline, such as 0.18 s and 0.21 s for one at
// 0.2 s. The drag item from PlayedItem shows the hand-over: isInAction is true while the animation
// owns it and false once it goes on. The fly-in tests share FlySet instead and wait with Advance.
constexpr float kEps = 1e-3f;

float Alpha(Transform* node) {
    auto* g = node->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

float Distance(Transform* a, Transform* b) { return Vector3::Distance(a->position(), b->position()); }

// The scene's drag item, played, with a far target left so that its release re-arms the trigger
// instead of sending it home. It is not held, so it stays where the animation leaves it.
DragItem* PlayedItem(DragScene& s) {
    DragItem* item = s.Item({-500, -300});
    item->GetItemActionTrigger()->targetTrans = {s.Node("Far", {900, 500})->transform()};
    item->Play();
    return item;
}

// Steps frames until `seconds` of game time have passed since `start`.
void StepTo(DragScene& s, float start, float seconds) {
    while (Time::time() < start + seconds - 1e-4f) s.t.Step();
}

TEST(Item2BoxAnim, DropsIntoTheBoxAndGoesOnAt02OrSettlesAtEndPosAndGoesOnAt07) {
    // Each pass builds a fresh scene. Without endPos the item is handed back at 0.2 s, with it at
    // 0.7 s, so the same check at 0.21 s must give opposite answers.
    for (bool settles : {false, true}) {
        DragScene s;
        DragItem* item = PlayedItem(s);
        // Starting at half size means that a scale of 1 at the end must come from the animation.
        item->transform()->SetLocalScale({0.5f, 0.5f, 1});
        Item2BoxAnim* box = nullptr;
        Transform *show = nullptr, *hide = nullptr, *end = nullptr;
        s.t.Build([&] {
            GameObject* g = s.Node("Box", {300, 0});
            box = g->AddComponent<Item2BoxAnim>();
            show = s.Node("Show", {0, 0})->transform();
            hide = s.Node("Hide", {0, 0})->transform();
            box->displayItem = show;
            box->hideItem = hide;
            if (settles) box->endPos = end = s.Node("Bottom", {300, -100})->transform();
        });
        s.t.Step();
        // Hidden by hand, so that an alpha of 1 at the end proves the fade-in. The node to hide
        // needs no such line, since one without a group reads as 1.
        MyUGUI::FadeImmediate(show, 0);
        const float start = Time::time();
        box->AnimPlay(item->gameObject());
        EXPECT_TRUE(item->isInAction);
        EXPECT_FALSE(DragScene::BlocksHits(item));
        EXPECT_EQ(item->transform()->parent(), box->transform()) << "content defaults to the box";
        // With overrideSorting off the item sorts with the box it now hangs under;
        // ItemChangeBoxAnim leaves it on.
        EXPECT_FALSE(item->GetComponent<Canvas>()->overrideSorting());
        StepTo(s, start, 0.18f);
        EXPECT_TRUE(item->isInAction);
        StepTo(s, start, 0.21f);
        EXPECT_EQ(item->isInAction, settles) << settles;
        if (settles) {
            StepTo(s, start, 0.68f);
            EXPECT_TRUE(item->isInAction);
            StepTo(s, start, 0.71f);
            EXPECT_FALSE(item->isInAction);
            EXPECT_NEAR(Distance(item->transform(), end), 0, kEps);
            EXPECT_NEAR(item->transform()->localScale().x, 1, kEps);
        } else {
            EXPECT_NEAR(Distance(item->transform(), box->transform()), 0, kEps) << "at startPos, the box";
        }
        EXPECT_TRUE(DragScene::BlocksHits(item));
        // oldParent has to change to the box, or a later trip home would take the item back to
        // where it came from.
        EXPECT_EQ(item->oldParent(), box->transform()) << "the box is its home";
        // Counted on from 0.21 s or 0.71 s, this leaves both fades time to end in either variant.
        s.t.Advance(0.52f);
        EXPECT_NEAR(Alpha(show), 1, kEps);
        EXPECT_NEAR(Alpha(hide), 0, kEps);
        EXPECT_TRUE(s.t.LogContains("play sound:")) << "the empty default is played too";
    }
}

TEST(ItemMoveToNewPosAnim, MovesIntoTheSlotWhichBecomesHomeAndRaisesItsEventAt02) {
    DragScene s;
    DragItem* item = PlayedItem(s);
    item->transform()->SetLocalScale({2, 2, 1});
    ItemMoveToNewPosAnim* anim = nullptr;
    Transform* slot = nullptr;
    s.t.Build([&] {
        anim = s.Node("Target", {300, 0})->AddComponent<ItemMoveToNewPosAnim>();
        slot = s.Node("Slot", {300, 300})->transform();
        anim->slot = slot;
        anim->soundName = "放入";
    });
    s.t.Step();
    int moved = 0;
    anim->itemMoveToEvent.AddListener([&] { ++moved; });
    const float start = Time::time();
    // The parent and the sound change in the call itself; the arrival and the event follow at 0.2
    // s.
    anim->AnimPlay(item->gameObject());
    EXPECT_EQ(item->transform()->parent(), slot);
    EXPECT_TRUE(s.t.LogContains("play sound:放入"));
    StepTo(s, start, 0.18f);
    EXPECT_EQ(moved, 0);
    EXPECT_TRUE(item->isInAction);
    StepTo(s, start, 0.21f);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(item->isInAction);
    EXPECT_EQ(item->oldParent(), slot);
    EXPECT_NEAR(item->transform()->localPosition().Magnitude(), 0, kEps);
    EXPECT_NEAR(item->transform()->localScale().x, 1, kEps);
    EXPECT_EQ(anim->target.Get(), item->transform());
    // The animation has already given the hits back, so they are turned off by hand; only then
    // does the check below prove that DragItemUnlock reaches the item through the kept target.
    item->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    anim->DragItemUnlock();
    EXPECT_TRUE(DragScene::BlocksHits(item));
}

// The timeline as the checks read it: the item is in the slot by 0.21 s, the mover arrives with
// the success sound at 1.2 s, the change from mover to itemNew is over by 1.47 s, and the item is
// free at 1.7 s.
TEST(ItemChangeBoxAnim, TheOtherObjectTravelsAndTurnsNewAt12AndTheItemGoesOnWithFinEventAt17) {
    DragScene s;
    DragItem* item = PlayedItem(s);
    ItemChangeBoxAnim* anim = nullptr;
    Transform *slot = nullptr, *mover = nullptr, *shadow = nullptr, *slotNew = nullptr, *itemNew = nullptr;
    s.t.Build([&] {
        anim = s.Node("Box", {0, 0})->AddComponent<ItemChangeBoxAnim>();
        anim->slot = slot = s.Node("Slot", {100, 0})->transform();
        anim->moveItem = mover = s.Node("Mover", {-200, 200})->transform();
        anim->moveItemShadow = shadow = s.Node("Shadow", {-200, 180})->transform();
        anim->slotNew = slotNew = s.Node("SlotNew", {400, 200})->transform();
        anim->itemNew = itemNew = s.Node("ItemNew", {400, 200})->transform();
    });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(itemNew), 0);
    // This default name is set but has not been played by 1.21 s, as the check there shows; the
    // sound heard on arrival is a different one.
    EXPECT_EQ(anim->soundName, "倒面粉");
    int finished = 0;
    anim->finEvent.AddListener([&] { ++finished; });
    const float start = Time::time();
    anim->AnimPlay(item->gameObject());
    EXPECT_TRUE(item->GetComponent<Canvas>()->overrideSorting());
    StepTo(s, start, 0.21f);
    EXPECT_NEAR(Distance(item->transform(), slot), 0, kEps);
    EXPECT_FALSE(shadow->gameObject()->activeSelf());
    StepTo(s, start, 1.18f);
    EXPECT_FALSE(s.t.LogContains("play sound:小成功"));
    StepTo(s, start, 1.21f);
    EXPECT_NEAR(Distance(mover, slotNew), 0, kEps);
    EXPECT_TRUE(s.t.LogContains("play sound:小成功"));
    EXPECT_FALSE(s.t.LogContains("play sound:倒面粉"));
    StepTo(s, start, 1.47f);
    EXPECT_NEAR(Alpha(mover), 0, kEps);
    EXPECT_NEAR(Alpha(itemNew), 1, kEps);
    StepTo(s, start, 1.68f);
    // The visible change was over by 1.47 s, yet the item stays in action until 1.7 s, when the
    // hand-back and finEvent come together.
    EXPECT_TRUE(item->isInAction);
    EXPECT_EQ(finished, 0);
    StepTo(s, start, 1.71f);
    EXPECT_FALSE(item->isInAction);
    EXPECT_EQ(finished, 1);
}

// The sparkles run from 0.2 s to 1.2 s, the span in which the two pictures change over; another
// 0.5 s passes before the item is handed back.
TEST(ItemOutBoxAnim, CrossFadesWithSparklesFrom02To12AndTheItemGoesOnWithFinEventAt17) {
    DragScene s;
    DragItem* item = PlayedItem(s);
    ItemOutBoxAnim* anim = nullptr;
    Transform *hideTran = nullptr, *displayTran = nullptr;
    ParticleSystem* sparkles = nullptr;
    s.t.Build([&] {
        anim = s.Node("Box", {0, 0})->AddComponent<ItemOutBoxAnim>();
        anim->slot = s.Node("Slot", {100, 0})->transform();
        anim->hideTran = hideTran = s.Node("Closed", {0, 200})->transform();
        anim->displayTran = displayTran = s.Node("Open", {0, 200})->transform();
        anim->liZi = sparkles = s.Node("Sparkles", {0, 200})->AddComponent<ParticleSystem>();
    });
    s.t.Step();
    // Set-up itself makes displayTran transparent and switches the particle object off, so a scene
    // may be saved with both showing.
    EXPECT_FLOAT_EQ(Alpha(displayTran), 0);
    EXPECT_FALSE(sparkles->gameObject()->activeSelf());
    int finished = 0;
    anim->finEvent.AddListener([&] { ++finished; });
    const float start = Time::time();
    anim->AnimPlay(item->gameObject());
    StepTo(s, start, 0.18f);
    EXPECT_FALSE(sparkles->gameObject()->activeSelf());
    StepTo(s, start, 0.21f);
    EXPECT_TRUE(sparkles->gameObject()->activeSelf());
    EXPECT_TRUE(sparkles->isPlaying());
    StepTo(s, start, 1.18f);
    EXPECT_TRUE(sparkles->isPlaying());
    StepTo(s, start, 1.21f);
    EXPECT_NEAR(Alpha(hideTran), 0, kEps);
    EXPECT_NEAR(Alpha(displayTran), 1, kEps);
    EXPECT_FALSE(sparkles->isPlaying());
    EXPECT_TRUE(s.t.LogContains("play sound:小成功"));
    StepTo(s, start, 1.68f);
    EXPECT_TRUE(item->isInAction);
    EXPECT_EQ(finished, 0);
    StepTo(s, start, 1.71f);
    EXPECT_FALSE(item->isInAction);
    EXPECT_EQ(finished, 1);
}

TEST(ItemDrag2DIsplay, TheItemVanishesAndGoesOnAtOnceWhileTheTargetFadesIn) {
    DragScene s;
    DragItem* item = PlayedItem(s);
    ItemDrag2DIsplay* anim = nullptr;
    s.t.Build([&] { anim = s.Node("Target", {0, 0})->AddComponent<ItemDrag2DIsplay>(); });
    s.t.Step();
    EXPECT_FLOAT_EQ(Alpha(anim->transform()), 0);
    // The checks after this call run without a Step: the item's whole part is over inside
    // AnimPlay, and only the target's fade takes time.
    anim->AnimPlay(item->gameObject());
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(item->isInAction);
    // The hits are given back even though the object is now inactive, so the item can be grabbed
    // if it is switched on again.
    EXPECT_TRUE(DragScene::BlocksHits(item));
    EXPECT_TRUE(s.t.LogContains("play sound:小成功"));
    s.t.Advance(0.52f);
    EXPECT_NEAR(Alpha(anim->transform()), 1, kEps);
}

TEST(BoxAnims, AGoneDragItemIsLoggedAndNothingMoves) {
    DragScene s;
    Item2BoxAnim* box = nullptr;
    s.t.Build([&] { box = s.Node("Box", {0, 0})->AddComponent<Item2BoxAnim>(); });
    s.t.Step();
    box->AnimPlay(nullptr);
    EXPECT_TRUE(s.t.LogContains("dragItem is null"));
    // An item destroyed during the animation: its close is skipped.
    DragItem* item = PlayedItem(s);
    box->AnimPlay(item->gameObject());
    Destroy(item->gameObject());
    // 0.3 s runs past the 0.2 s at which the item would be handed back, the moment at which a
    // stale reference would be used.
    s.t.Advance(0.3f);
    EXPECT_EQ(s.t.LogCount("Exception", LogLevel::Error), 0u);
}

// The fly-in set: its own group over the carrier, which holds the main item, and the places.
struct FlySet {
    DragScene s;
    ItemFlyInOut* fly = nullptr;
    GameObject* item = nullptr;
    Transform* carrier = nullptr;
    CallCounter* receiver = nullptr;
    GameObject* finishTarget = nullptr;
    int finished = 0;

    // Without usePos the item plays where it stands by; without outPos the set finishes without a
    // flight out.
    FlySet(bool autoPlay, bool usePos, bool outPos, float playingTime) {
        s.Hints();
        s.t.Build([&] {
            GameObject* set = s.Node("FlySet", {0, 0});
            fly = set->AddComponent<ItemFlyInOut>();
            GameObject* slot = s.Node("Carrier", {0, 0}, set->transform());
            carrier = slot->transform();
            item = s.Node("MainItem", {0, 0}, carrier);
            receiver = item->AddComponent<CallCounter>();
            fly->mainItem = item;
            fly->mainItemSlot = slot;
            GameObject* start = s.Node("StartPos", {-1200, 0});
            start->transform()->SetLocalEulerAngles({0, 0, 30});
            fly->startPos = start;
            fly->inPos = s.Node("InPos", {-300, 0});
            fly->standByPos = s.Node("StandByPos", {0, -200});
            if (usePos) fly->usePos = s.Node("UsePos", {300, 100});
            if (outPos) fly->outPos = s.Node("OutPos", {1200, 0});
            fly->ItemAutoPlay = autoPlay;
            fly->PlayingTime = playingTime;
            finishTarget = GameObject::Create("FinishTarget");
            finishTarget->AddComponent<CallCounter>();
            fly->finishMessage = MyMessage(finishTarget, "Play", "", nullptr);
            // The end is heard in two ways: this event, and a "Play" message to a target with a
            // counter of its own. The listener holds this, so a FlySet must stay where it was
            // built; in a copy the count would still go to the old one.
            fly->finEvent.AddListener([this] { ++finished; });
        });
        s.t.Step();
    }
    float SetAlpha() const { return Alpha(fly->transform()); }
    int Played() const { return receiver->Count("Play"); }
};

TEST(ItemFlyInOut, FliesInWaitsAtStandByPlaysAndFliesOut) {
    FlySet f(true, false, true, 1.0f);
    EXPECT_FLOAT_EQ(f.SetAlpha(), 0);
    EXPECT_FALSE(f.fly->GetComponent<CanvasGroup>()->blocksRaycasts());
    f.fly->Play();
    EXPECT_FLOAT_EQ(f.SetAlpha(), 1);
    EXPECT_NEAR(f.carrier->position().x, -12, kEps);
    // DeltaAngle compares within a full turn, so 30 and -330 both pass.
    EXPECT_NEAR(Mathf::DeltaAngle(0, f.carrier->eulerAngles().z), 30, 0.01f);
    EXPECT_TRUE(f.s.t.LogContains("play sound:物品入场"));
    f.s.t.Advance(0.52f);
    EXPECT_NEAR(f.carrier->position().x, -3, kEps);
    EXPECT_TRUE(GameObject::Find("Hand")) << "the point hint over the item";

    f.fly->StandBy();
    EXPECT_FALSE(f.item->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_FALSE(f.item->GetComponent<Canvas>()->overrideSorting());
    f.s.t.Advance(0.52f);  // at stand-by; Click: no use place, so it plays where it stands
    EXPECT_NEAR(f.carrier->position().y, -2, kEps);
    EXPECT_EQ(f.Played(), 1);
    f.s.t.Advance(0.95f);
    EXPECT_FALSE(f.s.t.LogContains("play sound:物品离场"));
    // 0.95 s and then 0.07 s bracket the 1 s of PlayingTime. The play began shortly before this
    // count, at the end of the wait for stand-by.
    f.s.t.Advance(0.07f);  // PlayingTime 1 s
    EXPECT_TRUE(f.s.t.LogContains("play sound:小成功"));
    EXPECT_TRUE(f.s.t.LogContains("play sound:物品离场"));
    EXPECT_EQ(f.carrier->parent(), f.fly->outPos->transform());
    EXPECT_EQ(f.finished, 0);
    f.s.t.Advance(0.52f);
    EXPECT_NEAR(f.carrier->localPosition().Magnitude(), 0, kEps);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FLOAT_EQ(f.SetAlpha(), 0);
    EXPECT_EQ(f.finishTarget->GetComponent<CallCounter>()->Count("Play"), 1);
}

TEST(ItemFlyInOut, WithoutAutoPlayWaitsForATapThenPlaysAtTheUsePlace) {
    FlySet f(false, true, false, 0.5f);
    f.fly->Play();
    f.s.t.Advance(0.52f);
    f.fly->StandBy();
    // With auto play 0.52 s is enough for the play to start, so 2 s shows that it is held back and
    // not just late.
    f.s.t.Advance(2.0f);
    EXPECT_EQ(f.Played(), 0) << "waits for the tap";
    // FlySet adds no PointerDown to the item, so finding one here also shows that the component
    // under test put it there.
    f.item->GetComponent<PointerDown>()->trigger.Invoke();  // the tap, relayed
    EXPECT_EQ(f.carrier->parent(), f.fly->usePos->transform());
    // 0.45 s and then 0.07 s bracket the 0.5 s move to the use place: "Play" is sent on arrival,
    // not at the tap.
    f.s.t.Advance(0.45f);
    EXPECT_EQ(f.Played(), 0);
    f.s.t.Advance(0.07f);
    EXPECT_EQ(f.Played(), 1);
    EXPECT_NEAR(f.carrier->localPosition().Magnitude(), 0, kEps);
    // No out place: finished right after the success sound, PlayingTime later.
    f.s.t.Advance(0.52f);
    EXPECT_TRUE(f.s.t.LogContains("play sound:小成功"));
    EXPECT_FALSE(f.s.t.LogContains("play sound:物品离场"));
    EXPECT_EQ(f.finished, 1);
}

TEST(ItemFlyInOut, ANegativePlayingTimeStaysAndAPlayWithoutReceiverIsAnError) {
    FlySet f(true, false, true, -1.0f);
    // Removes the counter that hears "Play" at once, not at the end of a frame. The receiver
    // pointer is stale from here on, so Played() must not be called in this test.
    DestroyImmediate(f.receiver);
    f.fly->Play();
    f.fly->StandBy();
    // Ten seconds are far beyond the stay and flight of the other tests. With a negative
    // PlayingTime no end comes by itself, and the unanswered "Play" does not end the set either.
    f.s.t.Advance(10.0f);
    EXPECT_TRUE(f.s.t.LogContains("Play", LogLevel::Error));
    EXPECT_FALSE(f.s.t.LogContains("play sound:物品离场"));
    EXPECT_EQ(f.finished, 0);
    EXPECT_FLOAT_EQ(f.SetAlpha(), 1);
}

TEST(PickUpItemAnimBase, LogsThePickUpsByName) {
    TestEngine t;
    GameObject* good = nullptr;
    t.Build([&] {
        good = GameObject::Create("Good");
        good->AddComponent<PickUpItemAnimBase>();
    });
    good->SendMessage("PickUp");
    good->SendMessage("PickDown");
    // This message is no pick-up; the counts of 1 below show that it adds no such line.
    good->SendMessage("Play");
    EXPECT_EQ(t.LogCount("PickUp"), 1u);
    EXPECT_EQ(t.LogCount("PickDown"), 1u);
}

}  // namespace
