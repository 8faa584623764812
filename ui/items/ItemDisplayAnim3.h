// An item that grows into view on top of its neighbours. When created it is invisible (alpha 0,
// pointer hits let through). Show (also through AnimPlay and PlayAnim): a canvas on its object
// (added when missing) sorts on its own at 88, alpha 1 at once (hits still let through), the local
// scale grows to `scaleEndValue` over `time`; `time` later the small-success burst (with
// `AutoParticle`), "huanyifu", and the canvas Show added is removed. Its own `finEvent` is raised by
// its own Finish.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "ui/items/ItemDisplayAnimBase.h"

class ItemDisplayAnim3 : public ItemDisplayAnimBase {
    ENGINE_COMPONENT(ItemDisplayAnim3, ItemDisplayAnimBase)
public:
    ItemDisplayAnim3() = default;
    ItemDisplayAnim3(const ItemDisplayAnim3&) = default;

    float time = 1;
    float scaleEndValue = 1;
    bool AutoParticle = true;
    engine::Event<> finEvent;

    void Show() override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ItemDisplayAnim3>& t);

protected:
    void Awake() override;

private:
    void End();
    engine::Ref<engine::Canvas> addedCanvas_;
};
