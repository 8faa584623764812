#include "interaction/drag/DragItemContinuousAnimCreater.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DragItemContinuousAnimCreater);

void DragItemContinuousAnimCreater::Reflect(engine::TypeBuilder<DragItemContinuousAnimCreater>& t) {
    t.Method("Play", &DragItemContinuousAnimCreater::Play)
        .Method("ValueChange", &DragItemContinuousAnimCreater::ValueChange)
        .Method("Finish", &DragItemContinuousAnimCreater::Finish);
}
