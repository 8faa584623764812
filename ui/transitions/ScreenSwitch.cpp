/*
 * Carries out the change of screens for the transitions, with the message first, so that its
 * receiver still finds the old screen as it was.
 */
#include "ui/transitions/ScreenSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace screen_switch {

void Switch(const MyMessage& beforeOpenMsg, const engine::Ref<engine::Transform>& canvasOld,
            const engine::Ref<engine::Transform>& canvasNew) {
    beforeOpenMsg.SendMessage();
    auto set = [](engine::Transform* screen, bool on) {
        screen->gameObject()->SetActive(on);
        auto* group = screen->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
        group->SetAlpha(on ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(on);
    };
    // Looked up again after the message: its receiver may have removed either screen.
    if (engine::Transform* old = canvasOld.Get()) set(old, false);
    // The new screen comes second, so when both references name the same screen it ends up on.
    if (engine::Transform* next = canvasNew.Get()) set(next, true);
}

}  // namespace screen_switch
