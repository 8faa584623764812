/*
 * Lets a list entry act as a switch that starts another step sequence. Init picks the kind of
 * gesture from the parent list, SetEnable adds or removes the matching subscription, and the
 * gesture calls ClickSelf. From then on Update watches for the release and calls ClickEnd; it also
 * ties the entry's opacity to whether the sequence is playing.
 */
#include "interaction/scrolldrag/DragBtnSwitch.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "ui/relays/PointerDown.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/views/UIView.h"

void DragBtnSwitch::Reflect(engine::TypeBuilder<DragBtnSwitch>& t) {
    t.Method("AddListener", &DragBtnSwitch::AddListener)
        .Method("RemoveListener", &DragBtnSwitch::RemoveListener)
        .Method("ClickSelf", &DragBtnSwitch::ClickSelf)
        .Method("ClickEnd", &DragBtnSwitch::ClickEnd);
}

void DragBtnSwitch::Init() {
    UIInteractiveItem::Init();
    engine::GameObject* item = This();
    if (!item->GetComponent<engine::Image>()) item->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
    // Exactly one flag ends up set. A two-way list counts as vertical and so checks horizontal
    // pulls; a list that scrolls on neither axis checks vertical ones.
    isPointCheck = isVerticalCheck = isHorizontalCheck = false;
    auto* list = item->GetComponentInParent<engine::ScrollRect>();
    if (!list) isPointCheck = true;
    else if (list->vertical) isHorizontalCheck = true;
    else isVerticalCheck = true;
}

void DragBtnSwitch::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    engine::GameObject* item = This();
    if (auto* group = item->GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(value);
    if (value) {
        AddListener();
        return;
    }
    RemoveListener();
    // Update may have left the item transparent, so disabling finishes any running tween and then
    // fades it back to full opacity.
    engine::Tweens::Complete(item->transform());
    MyUGUI::Fade(item->transform(), 1, kShowTime);
}

void DragBtnSwitch::AddListener() {
    RemoveListener();  // one subscription at a time
    engine::GameObject* item = This();
    const auto click = engine::Action<>::Method(this, &DragBtnSwitch::ClickSelf);
    if (isHorizontalCheck || isVerticalCheck) {
        auto* check = item->GetOrAddComponent<DragDirectionCheckBtn>();
        check->firstHorizontal = firstHorizontal;
        if (isHorizontalCheck) check->AddHorizontalListener(click);
        else check->AddVerticalListener(click);
    } else {
        item->GetOrAddComponent<PointerDown>()->trigger.AddListener(click);
    }
}

void DragBtnSwitch::RemoveListener() {
    engine::GameObject* item = This();
    // Removal relies on an action built from the same object and method matching the one that was
    // added.
    const auto click = engine::Action<>::Method(this, &DragBtnSwitch::ClickSelf);
    // Both directions and the press relay are cleared whatever the flags say, since Init may have
    // changed them after the subscription. Nothing is created here.
    if (auto* check = item->GetComponent<DragDirectionCheckBtn>()) {
        check->RemoveHorizontalListener(click);
        check->RemoveVerticalListener(click);
    }
    if (auto* relay = item->GetComponent<PointerDown>()) relay->trigger.RemoveListener(click);
}

void DragBtnSwitch::ClickSelf() {
    isClicked_ = true;
    // A missing manager only logs a warning; the message and the hiding of the view still follow.
    if (UIInteractiveManager* m = manager.Get()) m->Play();
    else engine::Log::Warning("DragBtnSwitch: manager is null (" + gameObject()->name + ")");
    ClickMsg.SendMessage();
    if (HideUIWhenDrag) UIView::Hide();
}

void DragBtnSwitch::ClickEnd() {
    isClicked_ = false;
    if (HideUIWhenDrag) UIView::Show();
}

void DragBtnSwitch::Update() {
    engine::GameObject* item = This();
    if (UIInteractiveManager* m = manager.Get()) {
        // A fade still running would compete with the value set here, so it is completed first.
        // The zero duration makes the change immediate.
        engine::Tweens::Complete(item->transform());
        MyUGUI::Fade(item->transform(), m->isPlaying() ? 0 : 1, 0);
    }
    // The button is polled, so the release is noticed wherever the pointer is by then.
    if (isClicked_ && !engine::Input::GetMouseButton(0)) ClickEnd();
}
