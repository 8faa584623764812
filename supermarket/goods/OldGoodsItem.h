// An old good on a shelf: its picture's outline is off until the removal game starts.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class OldGoodsItem : public engine::Behaviour {
    ENGINE_COMPONENT(OldGoodsItem, engine::Behaviour)
public:
    OldGoodsItem() = default;
    OldGoodsItem(const OldGoodsItem&) = default;

    engine::Ref<engine::Transform> displayImg;  // the first direct child with an image when empty
    engine::Event<> finEvent;

    void ShowOutLine();
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<OldGoodsItem>& t);

protected:
    void Start() override;
};

namespace oldgoods {
// Finds the picture when empty (one line when there is none) and switches its outline off.
void PreparePicture(engine::Behaviour* item, engine::Ref<engine::Transform>& displayImg);
void SetOutline(engine::Transform* displayImg, bool on);
}  // namespace oldgoods
