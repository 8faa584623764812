/*
 * Shows one group of pictures until a trigger fires, then the other. Start connects the handler
 * and sets the first state; the handler drops the event's arguments and calls Change, which can
 * also be called by name.
 */
#include "interaction/drag/DisplayChangeWithTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/triggers/TriggerActivation.h"

namespace {
void SetAlpha(const std::vector<engine::Ref<engine::Transform>>& nodes, float alpha) {
    for (const auto& n : nodes)
        if (engine::Transform* node = n.Get()) MyUGUI::FadeImmediate(node, alpha);
}
}  // namespace

void DisplayChangeWithTrigger::Start() {
    if (auto* trigger = GetComponentInParent<TriggerActivation>()) {
        trigger->OnTrigger.AddListener(
            engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &DisplayChangeWithTrigger::HandleVextaAction));
    } else {
        // Not an error: the first state is still set below, and Change can be called directly.
        engine::Log::Info("DisplayChangeWithTrigger: no TriggerActivation above " + gameObject()->name);
    }
    SetAlpha(tranArray1, 1);
    SetAlpha(tranArray2, 0);
}

void DisplayChangeWithTrigger::HandleVextaAction(engine::Vector3, engine::GameObject*) { Change(); }

void DisplayChangeWithTrigger::Change() {
    // Sets fixed alphas instead of toggling, so repeated trigger events leave the same picture.
    SetAlpha(tranArray1, 0);
    SetAlpha(tranArray2, 1);
}

void DisplayChangeWithTrigger::EditorInit() {
    // Groups that are already assigned stay as they are, so running this again does not overwrite
    // them.
    if (!tranArray1.empty() && tranArray1.front()) return;
    if (transform()->childCount() <= 1) return;
    tranArray1 = {transform()->GetChild(0)};
    tranArray2 = {transform()->GetChild(1)};
    MyUGUI::FadeImmediate(transform()->GetChild(1), 0);
}

void DisplayChangeWithTrigger::Reflect(engine::TypeBuilder<DisplayChangeWithTrigger>& t) {
    t.Method("Change", &DisplayChangeWithTrigger::Change).Method("EditorInit", &DisplayChangeWithTrigger::EditorInit);
}
