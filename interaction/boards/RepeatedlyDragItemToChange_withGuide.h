// The repeated-drag board with its items' sequences listed (`dragManagers`, else every sequence
// under DragItemParent at start-up, in hierarchy order). In in-order mode Play starts only the first
// one and each target hit starts the next, until all have started.
#pragma once

#include <vector>

#include "interaction/boards/RepeatedlyDragItemToChange.h"

class UIInteractiveManager;

class RepeatedlyDragItemToChange_withGuide : public RepeatedlyDragItemToChange {
    ENGINE_COMPONENT(RepeatedlyDragItemToChange_withGuide, RepeatedlyDragItemToChange)
public:
    RepeatedlyDragItemToChange_withGuide() = default;
    RepeatedlyDragItemToChange_withGuide(const RepeatedlyDragItemToChange_withGuide&) = default;

    std::vector<engine::Ref<UIInteractiveManager>> dragManagers;
    bool isDragItemPlayInOrder = false;
    int dragItemIndex = 0;  // the sequence started last in in-order mode

    // The next sequence in in-order mode.
    void PlayNext();

    static void Reflect(engine::TypeBuilder<RepeatedlyDragItemToChange_withGuide>& t);

protected:
    void FirstEnable() override;
    void PlaySequences() override;
};
