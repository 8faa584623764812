// Marks a shelf place that the second new-goods game may fill.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class NewGoodsItem : public engine::Behaviour {
    ENGINE_COMPONENT(NewGoodsItem, engine::Behaviour)
public:
    NewGoodsItem() = default;
    NewGoodsItem(const NewGoodsItem&) = default;

    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<NewGoodsItem>& t) {
        t.Method("Play", &NewGoodsItem::Play).Method("Finish", &NewGoodsItem::Finish);
    }
};
