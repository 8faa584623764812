// The drag source of a list entry: a press that DragDirectionCheckBtn judges across the list's axis
// creates a DragBtn copy of the template (`prafeb`, else the first child; deactivated at start)
// under the nearest canvas, at the pointer, and shows the selection highlight behind the entry.
// In a list the listener flags follow the list: a vertical list creates copies on horizontal drags,
// a horizontal one on vertical drags, a two-way list on both and a fixed list on neither; without a
// list the defaults give vertical drags.
#pragma once

#include "engine/core/GameObject.h"

class DragBtnCreater : public engine::Behaviour {
    ENGINE_COMPONENT(DragBtnCreater, engine::Behaviour)
public:
    DragBtnCreater() = default;
    DragBtnCreater(const DragBtnCreater&) = default;

    engine::Ref<engine::GameObject> prafeb;
    bool isVerticalListener = true;
    bool isHorizontalListener = false;

    // Creates one copy at the pointer.
    void HandleVextaAction();
    // Without a template: the child "prefab" (made when missing) becomes it, with the entry's picture
    // and size when it has no image.
    void EditorInit();

    static void Reflect(engine::TypeBuilder<DragBtnCreater>& t);

protected:
    void Start() override;
};
