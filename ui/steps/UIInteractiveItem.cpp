/*
 * Gives steps their shared life cycle: switching on and off, handing control back to the manager,
 * and finding the object to act on. The manager is looked up on each call and decides whether the
 * step is current, so a step keeps no sequence state itself.
 */
#include "ui/steps/UIInteractiveItem.h"

#include "engine/core/Log.h"
#include "ui/steps/UIInteractiveManager.h"

void UIInteractiveItem::Reflect(engine::TypeBuilder<UIInteractiveItem>& t) {
    t.Method("Init", &UIInteractiveItem::Init)
        .Method("SetEnable", &UIInteractiveItem::SetEnable)
        .Method("Play", &UIInteractiveItem::Play)
        .Method("NextStep", &UIInteractiveItem::NextStep);
}

void UIInteractiveItem::SetEnable(bool value) {
    SetEnabled(value);
    if (!value) CancelInvoke();
}

void UIInteractiveItem::Play() { SetEnable(true); }

void UIInteractiveItem::NextStep() {
    UIInteractiveManager* manager = Manager();
    if (!manager) {
        engine::Log::Warning("NextStep: no UIInteractiveManager above " + gameObject()->name);
        return;
    }
    // With step 2 running, a late NextStep from step 1 fails this test and is dropped.
    if (manager->IsRunning(this)) manager->PlayNext();
}

UIInteractiveManager* UIInteractiveItem::Manager() const {
    return gameObject()->GetComponentInParent<UIInteractiveManager>(true);
}

engine::GameObject* UIInteractiveItem::This() {
    if (engine::GameObject* set = InteractiveItem.Get()) return set;
    engine::GameObject* result = gameObject();
    engine::Transform* parent = transform()->parent();
    if (GetComponent<UIInteractiveManager>()) {
        if (parent) result = parent->gameObject();
    } else if (parent && parent->gameObject()->GetComponent<UIInteractiveManager>()) {
        result = parent->gameObject();
    }
    // Later calls return this stored object while it exists, so moving the step under another
    // parent does not change its target.
    InteractiveItem = result;
    return result;
}
