// A shelf place of the goods swap with its old and its new look.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

// Swaps the two looks of one shelf place: ShowNewItem turns exactly one of imageNew and imageOld
// on, taking the new state for one and its opposite for the other. Either reference may be empty,
// and the other is still switched. Finish hands the end on to the listeners of finEvent.
class ReplenishmentGoodsItem : public engine::Behaviour {
    ENGINE_COMPONENT(ReplenishmentGoodsItem, engine::Behaviour)
public:
    ReplenishmentGoodsItem() = default;
    ReplenishmentGoodsItem(const ReplenishmentGoodsItem&) = default;

    engine::Ref<engine::GameObject> imageOld;
    engine::Ref<engine::GameObject> imageNew;
    engine::Event<> finEvent;

    void ShowNewItem(bool isNew) {
        if (engine::GameObject* n = imageNew.Get()) n->SetActive(isNew);
        if (engine::GameObject* o = imageOld.Get()) o->SetActive(!isNew);
    }
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ReplenishmentGoodsItem>& t) {
        t.Method("ShowNewItem", &ReplenishmentGoodsItem::ShowNewItem)
            .Method("Play", &ReplenishmentGoodsItem::Play)
            .Method("Finish", &ReplenishmentGoodsItem::Finish);
    }
};
