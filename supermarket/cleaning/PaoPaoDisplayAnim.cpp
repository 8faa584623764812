/*
 * Reacts to the sponge reaching a spot: the hint ends, the sponge is held, the bubbles show and
 * finEvent reports the spot. PaoPaoDisplayGameCtrl listens to that event to count, and a short
 * timer then hands the sponge back to the player.
 */
#include "supermarket/cleaning/PaoPaoDisplayAnim.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "ui/views/ViewItemDisplay.h"

void PaoPaoDisplayAnim::Start() {
    // A spot set up by hand keeps its bubbles; otherwise only the first child is looked at.
    if (!paoPao && transform()->childCount() > 0) paoPao = transform()->GetChild(0)->gameObject()->GetComponent<ViewItemDisplay>();
    if (ViewItemDisplay* bubbles = paoPao.Get()) bubbles->HideImmediately();
    else engine::Log::Info("PaoPaoDisplayAnim: " + gameObject()->name + " has no bubbles");
}

void PaoPaoDisplayAnim::AnimPlay(engine::GameObject* sponge) {
    Guide::Instance()->End();
    if (!sponge) return;
    DragItemActionStart(sponge);
    // While the sponge is held it takes no pointer input; the timer below turns this back on.
    sponge->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (ViewItemDisplay* bubbles = paoPao.Get()) bubbles->Show();
    // Raised before the sponge is freed, so the spot is already counted when dragging goes on.
    finEvent.Invoke();
    // The timer holds a reference and checks it, since the sponge may be gone when it fires.
    engine::Ref<engine::GameObject> held(sponge);
    MySuperInvoke::Run(kFreeDelay, engine::Action<>::Owned(this, [held] {
                           engine::GameObject* s = held.Get();
                           if (!s) return;
                           s->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                           if (DragItem* item = s->GetComponent<DragItem>()) item->ContinueCtrl();
                       }));
}

void PaoPaoDisplayAnim::Reflect(engine::TypeBuilder<PaoPaoDisplayAnim>& t) {
    t.Method("AnimPlay", &PaoPaoDisplayAnim::AnimPlay).Method("Play", &PaoPaoDisplayAnim::Play);
}
