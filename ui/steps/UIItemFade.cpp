/*
 * Starts the fade in SetEnable instead of Play, so the base Play sets it off by switching the step
 * on, and the fade's completion ends the step.
 */
#include "ui/steps/UIItemFade.h"

#include "engine/effects/ParticleSystem.h"
#include "foundation/ui/MyUGUI.h"

void UIItemFade::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        tweener.Kill(true);
        return;
    }
    engine::GameObject* target = This();
    // A handle and not a raw pointer, because the step may be destroyed before the 0.2 s are over.
    engine::Ref<UIItemFade> self(this);
    tweener = MyUGUI::Fade(target, 0, 0.2f).OnComplete([self] {
        if (UIItemFade* s = self.Get()) s->NextStep();
    });
    // Handles first: deactivating one system's object hides the systems below it from the walk.
    std::vector<engine::Ref<engine::GameObject>> bursts;
    for (engine::ParticleSystem* p : target->GetComponentsInChildren<engine::ParticleSystem>())
        bursts.emplace_back(p->gameObject());
    for (auto& b : bursts)
        if (engine::GameObject* g = b.Get()) g->SetActive(false);
}
