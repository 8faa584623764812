// The entry side of ScrollViewDragItem copies: a press that DragDirectionCheckBtn judges across the
// list's axis (in a vertical list a horizontal one, in a horizontal list a vertical one) places an
// active copy of the template (`prafeb`, else the first child; deactivated at start) under the
// nearest canvas at the pointer, starts its drag and shows the selection highlight behind the entry.
#pragma once

#include "engine/core/GameObject.h"

class ScrollViewDragItemCreater : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewDragItemCreater, engine::Behaviour)
public:
    ScrollViewDragItemCreater() = default;
    ScrollViewDragItemCreater(const ScrollViewDragItemCreater&) = default;

    engine::Ref<engine::GameObject> prafeb;
    bool isVerticalListener = true;
    bool isHorizontalListener = false;

    void HandleVextaAction();
    void EditorInit();

    static void Reflect(engine::TypeBuilder<ScrollViewDragItemCreater>& t);

protected:
    void Start() override;
};
