// The three-two-one panel shown before a game starts. Play shows the first item of its in-order
// display with the sound "3倒数", then asks the display for its next item once a second, one ask per
// item, and finishes one second after the last ask: `finishMessage`, then `finishEvent`. Each ask that
// leaves more items to come plays "3倒数" again. The steps are delayed calls by method name on this
// component ("ShowNext", "Finish"), in scaled game time; Finish cancels every one still pending, so an
// early Finish ends the count at once and a second Play's steps die with the first Finish.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "ui/items/ItemDisplayInOrder.h"

class CountDown : public engine::Behaviour {
    ENGINE_COMPONENT(CountDown, engine::Behaviour)
public:
    CountDown() = default;
    CountDown(const CountDown&) = default;

    static constexpr const char* kSound = "3倒数";

    ItemDisplayInOrder itemDisplayInOrder;
    MyMessage finishMessage;
    engine::Event<> finishEvent;

    void Play();
    void ShowNext();
    void Finish();

    static void Reflect(engine::TypeBuilder<CountDown>& t);

protected:
    void Start() override;
};
