/*
 * Measures progress by counting goods that have lost their box collider, reports it, and finishes
 * when the count reaches the list size. ItemTrigger's ToStep3 removes that collider before it
 * sends its check message, so a good just touched is already counted.
 */
#include "interaction/carry/ItemDrag2Trigger.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"

namespace {
constexpr float kProgressSeconds = 0.2f;

void PlayNextOn(engine::Transform* node, const char* what) {
    if (!node) return;
    if (auto* manager = node->gameObject()->GetComponent<UIInteractiveManager>()) manager->PlayNext();
    else engine::Log::Info(std::string(what) + " don't have UIInteractiveManager");
}
}  // namespace

void ItemDrag2Trigger::FinishCheck() {
    size_t done = 0;
    for (auto& good : GoodsArray) {
        engine::GameObject* g = good.Get();
        // An emptied reference counts as done too, so destroying a good advances the progress.
        if (!g || !g->GetComponent<engine::BoxCollider2D>()) ++done;
    }
    // With 4 goods and 1 done this gives 0.25. The empty list is handled apart to avoid dividing
    // by zero; it also meets the test below and finishes at once.
    completion = GoodsArray.empty() ? 1.0f : static_cast<float>(done) / static_cast<float>(GoodsArray.size());
    CompletionChangeEvent.Invoke(completion);
    if (IsShowProgressBar)
        if (ProgressBar* bar = ProgressBar::Instance.Get()) {
            bar->ShowWithZero();
            bar->UpdateValue(completion, kProgressSeconds);
        }
    if (done == GoodsArray.size()) Finish();
}

// Callable by name as well, in which case the sequence ends without any goods being counted.
void ItemDrag2Trigger::Finish() {
    if (finished_) return;
    finished_ = true;
    PlayNextOn(StartBtn.Get(), "StartBtn");
    PlayNextOn(Hand.Get(), "Hand");
    finMsg.SendMessage();
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Hide(false);
}

void ItemDrag2Trigger::Reflect(engine::TypeBuilder<ItemDrag2Trigger>& t) {
    t.Method("FinishCheck", &ItemDrag2Trigger::FinishCheck).Method("Finish", &ItemDrag2Trigger::Finish);
}
