// Sits on a real DragItem inside a scroll list and builds its transparent proxy: Init creates the
// template "双向拖动DragItem" beside the item, points its DragItemWithScrollRect at the item (with this
// component's `isPlayWhenHorizontal` and `moveBenchmarkValue`) and raises `dragStartEvent` whenever
// the proxy is picked up. Each Init makes one more proxy.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemWithScrollRectCreater : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemWithScrollRectCreater, engine::Behaviour)
public:
    DragItemWithScrollRectCreater() = default;
    DragItemWithScrollRectCreater(const DragItemWithScrollRectCreater&) = default;

    static constexpr const char* kProxyTemplate = "双向拖动DragItem";

    bool isPlayWhenHorizontal = true;
    float moveBenchmarkValue = 1;
    bool isAutoInit = false;
    engine::Event<> dragStartEvent;

    void Init();

    static void Reflect(engine::TypeBuilder<DragItemWithScrollRectCreater>& t);

protected:
    void Start() override;
};
