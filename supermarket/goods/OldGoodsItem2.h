// The same old good as OldGoodsItem, for the scenes that use the second kind.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "supermarket/goods/OldGoodsItem.h"

class OldGoodsItem2 : public engine::Behaviour {
    ENGINE_COMPONENT(OldGoodsItem2, engine::Behaviour)
public:
    OldGoodsItem2() = default;
    OldGoodsItem2(const OldGoodsItem2&) = default;

    engine::Ref<engine::Transform> displayImg;  // the first direct child with an image when empty
    engine::Event<> finEvent;

    void ShowOutLine();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<OldGoodsItem2>& t);

protected:
    void Start() override;
};

