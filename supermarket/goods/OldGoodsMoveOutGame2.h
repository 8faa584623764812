// The old-goods removal game on a list of old goods, each made a drag item when it first runs; its
// bin (LaJiTongAnim2) only raises an event per good, and the listener ends the step.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class DragItem;
class OldGoodsItem;
class ViewItemDisplay;

class OldGoodsMoveOutGame2 : public Singleton<OldGoodsMoveOutGame2> {
    ENGINE_COMPONENT(OldGoodsMoveOutGame2, Singleton<OldGoodsMoveOutGame2>)
public:
    OldGoodsMoveOutGame2() = default;
    OldGoodsMoveOutGame2(const OldGoodsMoveOutGame2&) = default;

    std::vector<engine::Ref<OldGoodsItem>> oldGoodsItems;
    std::vector<engine::Ref<DragItem>> dragItems;
    engine::Ref<engine::Transform> moveTarget;
    engine::Ref<ViewItemDisplay> laJiTongView;
    engine::Event<> finEvent;

    void Play();
    void AllItemHide();
    void Finish();

    static void Reflect(engine::TypeBuilder<OldGoodsMoveOutGame2>& t);

protected:
    void Start() override;
};
