#include "interaction/guides/DragItemGuide.h"

#include "interaction/drag/DragItem.h"
#include "interaction/guides/GuideHints.h"

void DragItemGuide::Start() {
    if (!isActiveWithDragItem) return;
    dragItem = GetComponent<DragItem>();
    if (!dragItem) {
        guides::LogMissing();
        isActive = false;
    }
}

void DragItemGuide::Update() {
    if (DragItem* item = dragItem.Get()) isActive = item->isActive && !item->isInAction;
    if (isActive && guides::RateAllows(this)) Play();
}

void DragItemGuide::Play() {
    if (!guides::PointerHeld()) guides::SpringTwice(this, transform());
}

void DragItemGuide::Reflect(engine::TypeBuilder<DragItemGuide>& t) {
    t.Method("Play", &DragItemGuide::Play).Method("Finish", &DragItemGuide::Finish);
}
