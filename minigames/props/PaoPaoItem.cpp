/*
 * Shows the bubble through its ViewItemDisplay, adding that component on first use, and plays its
 * sound; AnimStop is registered but does nothing.
 */
#include "minigames/props/PaoPaoItem.h"

#include "foundation/sound/MyPlaySound.h"
#include "ui/views/ViewItemDisplay.h"

void PaoPaoItem::AnimPlay() {
    auto* v = GetComponent<ViewItemDisplay>();
    if (!v) v = gameObject()->AddComponent<ViewItemDisplay>();
    v->Show();
    MyPlaySound::Play("doudou");
}

void PaoPaoItem::Reflect(engine::TypeBuilder<PaoPaoItem>& t) {
    t.Method("AnimPlay", &PaoPaoItem::AnimPlay);
    t.Method("AnimStop", &PaoPaoItem::AnimStop);
}
