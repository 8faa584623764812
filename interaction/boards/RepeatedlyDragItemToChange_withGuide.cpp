/*
 * Plays the listed item sequences either all together or one per check. FirstEnable fills the list
 * and, in in-order mode, subscribes PlayNext to the `checkEvent` of the board's StepFinish. From
 * then on dragItemIndex is the only state that moves the chain forward.
 */
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"

#include "engine/core/Transform.h"
#include "interaction/boards/StepFinish.h"
#include "ui/steps/UIInteractiveManager.h"

void RepeatedlyDragItemToChange_withGuide::Reflect(engine::TypeBuilder<RepeatedlyDragItemToChange_withGuide>& t) {
    t.Method("PlayNext", &RepeatedlyDragItemToChange_withGuide::PlayNext);
}

void RepeatedlyDragItemToChange_withGuide::FirstEnable() {
    RepeatedlyDragItemToChange::FirstEnable();
    // A list set beforehand is kept with its own order; only an empty one is filled from the
    // hierarchy.
    if (dragManagers.empty())
        if (engine::Transform* items = DragItemParent.Get())
            for (UIInteractiveManager* m : items->gameObject()->GetComponentsInChildren<UIInteractiveManager>())
                dragManagers.emplace_back(m);
    if (isDragItemPlayInOrder)
        if (StepFinish* f = Finisher())
            f->checkEvent.AddListener(engine::Action<>::Method(this, &RepeatedlyDragItemToChange_withGuide::PlayNext));
}

void RepeatedlyDragItemToChange_withGuide::PlaySequences() {
    if (isDragItemPlayInOrder) {
        if (!dragManagers.empty())
            if (UIInteractiveManager* m = dragManagers.front().Get()) m->Play();
        return;
    }
    for (const auto& ref : dragManagers)
        if (UIInteractiveManager* m = ref.Get()) m->Play();
}

void RepeatedlyDragItemToChange_withGuide::PlayNext() {
    // Raised before use because PlaySequences has already played entry 0. With three entries, the
    // first two calls play entries 1 and 2; the third reaches index 3 and plays nothing.
    ++dragItemIndex;
    if (dragItemIndex < static_cast<int>(dragManagers.size()))
        if (UIInteractiveManager* m = dragManagers[static_cast<size_t>(dragItemIndex)].Get()) m->Play();
}
