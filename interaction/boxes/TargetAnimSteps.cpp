/*
 * Brackets a box animation between an opening that locks the dragged item and a closing that frees
 * it, so a true result from Open should be paired with one Close.
 */
#include "interaction/boxes/TargetAnimSteps.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/guide/Guide.h"

namespace boxanim {

bool Open(DragItemAnimLauncher& launcher, engine::GameObject* targetGO) {
    Guide::Instance()->End();
    // The guide has already ended here, so hints disappear even when false is returned.
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return false;
    }
    targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    launcher.DragItemActionStart(targetGO);
    return true;
}

void Close(engine::GameObject* targetGO) {
    if (!targetGO || targetGO->destroyed()) return;
    targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    if (DragItem* item = targetGO->GetComponent<DragItem>()) item->ContinueCtrl();
}

}  // namespace boxanim
