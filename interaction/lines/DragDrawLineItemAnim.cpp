/*
 * Arrival at a point is handled in one pass: the item is frozen, its release is put on a timer,
 * and the cut managers up the parent chain are told. The release is scheduled before the managers
 * hear of the point, so their cut and the item's wait count from the same moment.
 */
#include "interaction/lines/DragDrawLineItemAnim.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "interaction/lines/DragDrawLineManager2.h"
#include "interaction/lines/DragDrawLineManager3.h"

void DragDrawLineItemAnim::Start() {
    if (engine::GameObject* img = imgNew.Get()) img->SetActive(false);
}

void DragDrawLineItemAnim::AnimPlay(engine::GameObject* targetGO) {
    Guide::Instance()->End();
    if (targetGO && !targetGO->destroyed()) {
        targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
        DragItemActionStart(targetGO);
        // The timer holds a Ref, not the raw pointer, because the item may be destroyed during the
        // wait; the release is then skipped.
        engine::Ref<engine::GameObject> target(targetGO);
        // A negative wait counts as 0.
        MySuperInvoke::Run(animTime < 0 ? 0 : animTime, engine::Action<>([target] {
                               engine::GameObject* g = target.Get();
                               if (!g) return;
                               g->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                               if (DragItem* item = g->GetComponent<DragItem>()) item->ContinueCtrl();
                           }));
    } else {
        engine::Log::Info("dragItem is null");
    }
    // The report does not depend on the item: a null target is logged above and the point still
    // counts.
    if (auto* manager = GetComponentInParent<DragDrawLineManager2>()) manager->AddScore();
    if (auto* manager = GetComponentInParent<DragDrawLineManager3>()) manager->AddScore();
    if (engine::GameObject* img = imgNew.Get()) img->SetActive(true);
}

void DragDrawLineItemAnim::Reflect(engine::TypeBuilder<DragDrawLineItemAnim>& t) {
    t.Method("Play", &DragDrawLineItemAnim::Play);
}
