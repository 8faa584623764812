// A main item flies in, is brought to a stand-by place, is used at a use place, plays and flies out.
// Its own group is the visibility of the whole set: transparent and not blocking pointer hits until
// Play. The steps follow each other by delayed calls by name on this component ("GuideShow", "Click",
// "MainItemPlay", "MoveOutScreen"), so they end with it.
//
//   Play / FlyIn   shown; the carrier `mainItemSlot` jumps onto `startPos` (world position and
//                  rotation) and flies to `inPos` in 0.5 s with "物品入场"; the point hint over the main
//                  item 0.5 s later (GuideShow, ended by a press on the item).
//   StandBy        the item has been brought to `standByPos` (by its drop trigger or pointer
//                  follower): a drag item is hidden (its UIIcon) and made busy, a pointer follower
//                  removed, the item stops blocking pointer hits and its canvas (added when missing)
//                  stops overriding the sorting; the carrier moves to `standByPos` in 0.5 s. With
//                  `ItemAutoPlay` Click follows 0.5 s later, else at a press on the main item.
//   Click          the item's press relay is removed; without `usePos` the item plays where it stands,
//                  else the carrier goes under `usePos` (world position kept), to local zero position
//                  and rotation in 0.5 s, and plays then.
//   MainItemPlay   "Play" by name to the main item (a receiver is expected: none is an error in the
//                  log); unless `PlayingTime` is negative (the item then stays), MoveOutScreen follows
//                  after `PlayingTime`.
//   MoveOutScreen  the small success sound; without `outPos` Finish at once, else "物品离场" and the
//                  carrier under `outPos`, to local zero in 0.2 s and local rotation zero in 0.5 s,
//                  then Finish.
//   Finish         hidden again, `finishMessage` sent, `finEvent` raised.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ItemFlyInOut : public engine::Behaviour {
    ENGINE_COMPONENT(ItemFlyInOut, engine::Behaviour)
public:
    ItemFlyInOut() = default;
    ItemFlyInOut(const ItemFlyInOut&) = default;

    engine::Ref<engine::GameObject> mainItem;      // the item the player handles
    bool isUseDragItem = false;                    // dragged to stand-by (else it follows the pointer)
    engine::Ref<engine::GameObject> mainItemSlot;  // the carrier that is moved; holds the main item
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> inPos;
    engine::Ref<engine::GameObject> standByPos;
    engine::Ref<engine::GameObject> usePos;  // optional
    engine::Ref<engine::GameObject> outPos;  // optional
    bool ItemAutoPlay = true;
    float PlayingTime = 5;  // negative: the item stays
    MyMessage finishMessage;
    engine::Event<> finEvent;

    void Play() { FlyIn(); }
    void FlyIn();
    void GuideShow();
    void GuideHide();
    void StandBy();
    void Click();
    void MainItemPlay();
    void MoveOutScreen();
    void Finish();

    static void Reflect(engine::TypeBuilder<ItemFlyInOut>& t);

protected:
    void Start() override;

private:
    engine::Transform* Carrier() const;
    void SetShown(bool shown);
};
