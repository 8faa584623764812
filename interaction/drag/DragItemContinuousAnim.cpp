#include "interaction/drag/DragItemContinuousAnim.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DragItemContinuousAnim);

bool DragItemContinuousAnim::Action1Time(DragItem* dragItem) {
    DragItemContinuousAnimBase::Action1Time(dragItem);
    return value >= 1;
}
