/*
 * Sends pointer-down and pointer-enter to one handler, whose `isTrigger` flag lets only the first
 * through. The sound and the message go out at once, while the shrinking is still under way.
 */
#include "interaction/pads/ClickBoom.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/relays/PointerDown.h"
#include "ui/relays/PointerEnter.h"

namespace {
constexpr float kShrink = 0.5f;
}

void ClickBoom::Start() {
    const auto pop = engine::Action<>::Method(this, &ClickBoom::HandleVextaAction);
    gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(pop);
    gameObject()->GetOrAddComponent<PointerEnter>()->trigger.AddListener(pop);
}

void ClickBoom::HandleVextaAction() {
    // A single touch can raise both enter and down, so the flag is set before anything else
    // happens.
    if (isTrigger) return;
    isTrigger = true;
    engine::Ref<engine::Transform> node(transform());
    engine::Tweens::Scale(transform(), 0.1f, kShrink).OnComplete([node] {
        if (engine::Transform* n = node.Get()) MyUGUI::FadeImmediate(n, 0);
    });
    if (engine::GameObject* prefab = effectPrefab.Get()) {
        // The copy goes under the node's parent, not the node, so it neither shrinks nor fades
        // with it.
        if (engine::GameObject* effect = engine::Instantiate(prefab, transform()->parent())) {
            effect->transform()->SetLocalScale({1, 1, 1});
            // Set after parenting, in world space, so the copy lands on the node whatever the
            // parent's own transform is.
            effect->transform()->SetPosition(transform()->position());
        }
    }
    MyPlaySound::Play(soundName, 0);
    finMessage.SendMessage();
}

void ClickBoom::Reflect(engine::TypeBuilder<ClickBoom>& t) { t.Method("HandleVextaAction", &ClickBoom::HandleVextaAction); }
