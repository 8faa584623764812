/*
 * Makes the three operations of the rubbing scene data callable by name; only Finish has an
 * effect.
 */
#include "interaction/drag/DragItemContinuousAnimCreater.h"

void DragItemContinuousAnimCreater::Reflect(engine::TypeBuilder<DragItemContinuousAnimCreater>& t) {
    t.Method("Play", &DragItemContinuousAnimCreater::Play)
        .Method("ValueChange", &DragItemContinuousAnimCreater::ValueChange)
        .Method("Finish", &DragItemContinuousAnimCreater::Finish);
}
