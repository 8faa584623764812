#include "interaction/guides/DragItemGuide2.h"

#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "interaction/guides/GuideHints.h"

void DragItemGuide2::Start() {
    if (isActiveWithDragItem) {
        dragItem = GetComponent<DragItem>();
        if (!dragItem) {
            guides::LogMissing();
            isActive = false;
        }
    }
    DragItem* item = dragItem.Get();
    if (!item) return;
    ItemActionTrigger* trigger = item->GetComponent<ItemActionTrigger>();
    if (!trigger) trigger = item->GetComponentInChildren<ItemActionTrigger>();
    if (!trigger) return;
    trigger->isShowGuide = ShowGuide;
    trigger->guideTypeIsHand = guideTypeIsHand;
    itemActionTrigger = trigger;
}

void DragItemGuide2::Update() {
    if (DragItem* item = dragItem.Get()) isActive = item->isActive && !item->isInAction;
    if (isActive && ShowGuideSelf) Play();
}

void DragItemGuide2::Play() {
    ItemActionTrigger* trigger = itemActionTrigger.Get();
    if (!trigger || trigger->targetTrans.empty() || guides::PointerHeld()) return;
    Guide::Instance()->CreateAt(transform());
}

void DragItemGuide2::Reflect(engine::TypeBuilder<DragItemGuide2>& t) {
    t.Method("Play", &DragItemGuide2::Play).Method("Finish", &DragItemGuide2::Finish);
}
