/*
 * Compares the game clock with lastReminderTime in each Update and wobbles the node once waitTime
 * has passed, while presses and UpdateReminderTime move that time forward to put the wobble off.
 */
#include "ui/anims/UILongTimeReminder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/relays/PointerDown.h"

void UILongTimeReminder::Reflect(engine::TypeBuilder<UILongTimeReminder>& t) {
    t.Method("UpdateReminderTime", &UILongTimeReminder::UpdateReminderTime)
        .Method("ActionOneTime", &UILongTimeReminder::ActionOneTime)
        .Method("InitInvoke", &UILongTimeReminder::InitInvoke);
}

void UILongTimeReminder::Start() { Invoke("InitInvoke", 0.1f); }

void UILongTimeReminder::InitInvoke() {
    auto listener = engine::Action<>::Method(this, &UILongTimeReminder::ActionOneTime);
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(listener);
    if (auto* relay = GetComponent<PointerDown>()) relay->trigger.AddListener(listener);
}

void UILongTimeReminder::Update() {
    const float now = engine::Time::time();
    // With waitTime 5 and a press at 12, the first update after 17 wobbles; storing now then keeps
    // the following frames from wobbling again.
    if (now > lastReminderTime + waitTime) {
        MyUGUI::PunchRotation(transform());
        lastReminderTime = now;
    }
}

void UILongTimeReminder::UpdateReminderTime() { lastReminderTime = engine::Time::time(); }

void UILongTimeReminder::ActionOneTime() { lastReminderTime = engine::Time::time(); }
