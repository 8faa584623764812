// ClickOneTime, CallExternalMethod and UIButtonChange.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/buttons/CallExternalMethod.h"
#include "ui/buttons/ClickOneTime.h"
#include "ui/buttons/PrimaryPointer.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/relays/PointerDown.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kActivationFade = 0.2f;
}  // namespace

// ---------------------------------------------------------------- ClickOneTime

void ClickOneTime::Reflect(engine::TypeBuilder<ClickOneTime>& t) {
    t.Method("PointerDownEvent", &ClickOneTime::PointerDownEvent);
}

// A pointer needs a graphic to hit, so a target without an image gets a white one of alpha 0,
// which stays invisible. An existing image keeps its colour.
void ClickOneTime::Init() {
    engine::GameObject* target = This();
    if (!target->GetComponent<engine::Image>()) target->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
}

// Tries both sources whatever `IsPointerDown` says now, since the flag may have changed since the
// listener was added. It only looks components up and adds none.
void ClickOneTime::Unhook(engine::GameObject* target) {
    const auto listener = engine::Action<>::Method(this, &ClickOneTime::PointerDownEvent);
    if (auto* relay = target->GetComponent<PointerDown>()) relay->trigger.RemoveListener(listener);
    if (auto* button = target->GetComponent<engine::Button>()) button->onClick.RemoveListener(listener);
}

void ClickOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    engine::GameObject* target = This();
    if (auto* group = target->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(value);
    Unhook(target);  // never twice
    if (value) {
        // The guide's clock starts at enabling, so the first guide comes `kGuideInterval` later
        // and not at once.
        lastClickTime = engine::Time::time();
        const auto listener = engine::Action<>::Method(this, &ClickOneTime::PointerDownEvent);
        if (IsPointerDown)
            target->GetOrAddComponent<PointerDown>()->trigger.AddListener(listener);
        else
            target->GetOrAddComponent<engine::Button>()->onClick.AddListener(listener);
        if (isActivationManager && !manager)
            engine::Log::Warning("ClickOneTime: isActivationManager without a manager on " + gameObject()->name +
                                 "; nothing to watch");
        return;
    }
    isClicked = false;
    if (isActivationManager) {
        // Update may have faded the node to 0 while the manager was playing. The pending fade is
        // ended first, so that it cannot work against this one, which brings the node back to full
        // alpha.
        engine::Tweens::Kill(target->transform(), true);
        MyUGUI::Fade(target->transform(), 1, kActivationFade);
    }
}

void ClickOneTime::PointerDownEvent() {
    // Only a pointer-down press is still held at this point, so only then must Update watch for
    // the release.
    if (IsPointerDown) isClicked = true;
    // The step is advanced before `clickEvent` is sent, so receivers of the event run after
    // NextStep.
    if (oneTimeFinish) NextStep();
    clickEvent.SendMessage();
    lastClickTime = engine::Time::time();
}

void ClickOneTime::Update() {
    // Update runs only while the step is enabled; switching it off clears isClicked, so the held
    // pointer needs no watching outside the step.
    const float now = engine::Time::time();
    if (isActivationManager) {
        if (UIInteractiveManager* watched = manager.Get()) {
            engine::Transform* node = This()->transform();
            engine::Tweens::Kill(node, true);
            MyUGUI::Fade(node, watched->isPlaying() ? 0 : 1, kActivationFade);
        }
    }
    // Resetting the clock makes the guide repeat every `kGuideInterval` for as long as no press
    // comes.
    if (!guideInfo.isNull() && now >= lastClickTime + kGuideInterval) {
        lastClickTime = now;
        guideInfo.Play();
    }
    // While the press is held the clock is pushed forward in each frame, the release frame
    // included, so the guide's wait counts from the release and not from the press.
    if (isClicked) {
        lastClickTime = now;
        if (!buttons::PrimaryPointerHeld()) isClicked = false;
    }
}

// ---------------------------------------------------------------- CallExternalMethod

void CallExternalMethod::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    // Sent at each enabling; disabling sends nothing.
    if (value) messageInfo.SendMessage();
}

// ---------------------------------------------------------------- UIButtonChange

void UIButtonChange::Reflect(engine::TypeBuilder<UIButtonChange>& t) {
    t.Method("Play", &UIButtonChange::Play)
        .Method("ShowNext", &UIButtonChange::ShowNext)
        .Method("ShowItem", &UIButtonChange::ShowItem);
}

void UIButtonChange::ShowNext() {
    const int count = static_cast<int>(viewItems.size());
    // Also covers an empty list: with count 0 and index 0, 1 >= 0 holds. With three views, index 1
    // moves to 2, and the next call is refused.
    if (index < 0 || index + 1 >= count) {
        engine::Log::Info("UIButtonChange: no view after view " + std::to_string(index) + " on " + gameObject()->name);
        return;
    }
    if (ViewItemDisplay* view = viewItems[index].Get()) view->Hide();
    // Moved before the delayed call, because ShowItem reads `index` when it runs, not when it is
    // scheduled.
    ++index;
    Invoke("ShowItem", kShowDelay);
}

void UIButtonChange::ShowItem() {
    // ShowItem can be called by name and `index` is public, so the range is checked again here.
    if (index < 0 || index >= static_cast<int>(viewItems.size())) return;
    ViewItemDisplay* view = viewItems[index].Get();
    if (!view) {
        engine::Log::Warning("UIButtonChange: view " + std::to_string(index) + " is gone on " + gameObject()->name);
        return;
    }
    view->Show();
    // Played after Show, so the view has been told to appear before its steps begin.
    if (auto* sequence = view->GetComponent<UIInteractiveManager>()) sequence->Play();
}
