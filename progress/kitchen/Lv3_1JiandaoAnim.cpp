/*
 * Reacts to an arriving item by switching its own object off, raising `finEvent` and letting the
 * item continue, all within one call.
 */
#include "progress/kitchen/Lv3_1JiandaoAnim.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/drag/DragItem.h"

void Lv3_1JiandaoAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    DragItemActionStart(targetGO);
    auto* group = targetGO->GetOrAddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // The mark is already off when the `finEvent` listeners run, and the item takes pointer hits
    // again only after them.
    gameObject()->SetActive(false);
    finEvent.Invoke();
    group->SetBlocksRaycasts(true);
    if (auto* item = targetGO->GetComponent<DragItem>()) item->ContinueCtrl();
}

void Lv3_1JiandaoAnim::Reflect(engine::TypeBuilder<Lv3_1JiandaoAnim>& t) { t.Method("Play", &Lv3_1JiandaoAnim::Play); }
