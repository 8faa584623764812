/*
 * Opens and closes a notice through the ViewItemDisplay on its own object, which is added on first
 * use if there is none.
 */
#include "services/rewards/MissRewardView.h"

#include "engine/ui/Button.h"
#include "ui/views/ViewItemDisplay.h"

void MissRewardView::Reflect(engine::TypeBuilder<MissRewardView>& t) {
    t.Method("Show", &MissRewardView::Show).Method("Hide", &MissRewardView::Hide);
}

void MissRewardView::Start() {
    // With no button found nothing is wired, and the notice closes only when Hide or
    // HideImmediately is called.
    if (auto* button = GetComponentInChildren<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &MissRewardView::Hide));
}

void MissRewardView::Show() { gameObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }

void MissRewardView::Hide() { HideImmediately(); }

void MissRewardView::HideImmediately() {
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately();
}
