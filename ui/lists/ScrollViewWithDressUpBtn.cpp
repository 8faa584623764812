/*
 * Runs a list of dress-up items: it passes chosen items to the trigger objects in turn, handles
 * the finish button and scrolls the list over time. Play re-arms the finish step, and
 * finishBtnClick consumes it through `viewIsHide`. ChangeDisplay picks the receiver at the click
 * but delivers later through a timer. Scrolling is split between StartScroll, which records the
 * start state, and Update, which moves the bar until the time is up.
 */
#include "ui/lists/ScrollViewWithDressUpBtn.h"

#include <algorithm>

#include "DressUpSystem/ChangeDisplayManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/lists/ScrollLists.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

void ScrollViewWithDressUpBtn::Reflect(engine::TypeBuilder<ScrollViewWithDressUpBtn>& t) {
    t.Method("Play", &ScrollViewWithDressUpBtn::Play)
        .Method("Hide", &ScrollViewWithDressUpBtn::Hide)
        .Method("finishBtnClick", &ScrollViewWithDressUpBtn::finishBtnClick)
        .Method("ChangeDisplay", &ScrollViewWithDressUpBtn::ChangeDisplay)
        .Method("ScrollbarValueChange", &ScrollViewWithDressUpBtn::ScrollbarValueChange)
        .Method("ToLeft", &ScrollViewWithDressUpBtn::ToLeft)
        .Method("ToRight", &ScrollViewWithDressUpBtn::ToRight)
        .Method("ToLeftImmediate", &ScrollViewWithDressUpBtn::ToLeftImmediate)
        .Method("ToRightImmediate", &ScrollViewWithDressUpBtn::ToRightImmediate);
}

engine::Scrollbar* ScrollViewWithDressUpBtn::scrollbar() {
    auto* list = GetComponent<engine::ScrollRect>();
    if (!list) return nullptr;
    // A list that scrolls both ways is driven by its horizontal bar.
    return list->horizontal ? list->horizontalScrollbar() : list->verticalScrollbar();
}

ViewItemDisplay* ScrollViewWithDressUpBtn::FinishView() {
    engine::Transform* btn = finishBtn.Get();
    if (!btn) {
        // ChangeDisplay comes here on each choice, so the flag keeps the log to one warning per
        // component.
        if (!warnedNoFinish_) engine::Log::Warning("ScrollViewWithDressUpBtn: no finishBtn, finish steps skipped (" + gameObject()->name + ")");
        warnedNoFinish_ = true;
        return nullptr;
    }
    return btn->gameObject()->GetOrAddComponent<ViewItemDisplay>();
}

void ScrollViewWithDressUpBtn::Start() {
    engine::Button* left = leftBtn.Get();
    engine::Button* right = rightBtn.Get();
    // The scroll wiring needs both buttons; with just one assigned, neither it nor the scrollbar
    // gets a listener.
    if (left && right) {
        if (engine::Scrollbar* bar = scrollbar())
            bar->onValueChanged.AddListener(engine::Action<float>::Method(this, &ScrollViewWithDressUpBtn::ScrollbarValueChange));
        left->onClick.AddListener(engine::Action<>::Method(this, &ScrollViewWithDressUpBtn::ToLeft));
        right->onClick.AddListener(engine::Action<>::Method(this, &ScrollViewWithDressUpBtn::ToRight));
    }
    // The view is looked up directly instead of through FinishView, so nothing is added or logged
    // at this point.
    if (engine::Transform* btn = finishBtn.Get())
        if (auto* view = btn->gameObject()->GetComponent<ViewItemDisplay>()) view->HideImmediately();
}

void ScrollViewWithDressUpBtn::Play() {
    viewIsHide = false;
    if (auto* view = GetComponent<ViewItemDisplay>()) view->ShowImmediately();
    if (auto* list = GetComponent<SampleScrollView2>()) {
        list->ToBottom();
        engine::Ref<SampleScrollView2> ref(list);
        // The list view is held by a Ref and checked again, since it may be gone when the delay
        // ends.
        MySuperInvoke::Run(kRunUpDelay, engine::Action<>::Owned(this, [ref] {
            if (SampleScrollView2* l = ref.Get()) l->ToTop();
        }));
    }
    if (engine::Transform* btn = finishBtn.Get()) {
        auto* relay = btn->gameObject()->GetOrAddComponent<PointerDown>();
        const auto click = engine::Action<>::Method(this, &ScrollViewWithDressUpBtn::finishBtnClick);
        // Removing the listener first keeps a single registration however often Play runs.
        relay->trigger.RemoveListener(click);
        relay->trigger.AddListener(click);
    } else {
        // Called only for its one-time warning; there is no button to return a view for.
        FinishView();
    }
}

void ScrollViewWithDressUpBtn::Hide() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide();
}

void ScrollViewWithDressUpBtn::finishBtnClick() {
    if (viewIsHide) return;
    // Set before anything is sent, so a receiver of `finMsg` or `finEvent` that calls back into
    // this method returns at once and the finish is not reported twice.
    viewIsHide = true;
    finMsg.SendMessage();
    finEvent.Invoke();
    Hide();
    if (engine::Transform* btn = finishBtn.Get())
        if (auto* view = btn->gameObject()->GetComponent<ViewItemDisplay>(); view && view->isShowing()) view->HideImmediately();
}

// Replaces the receivers and points the items at them: clicks are sent to this list, and the
// DragBtn templates accept the new objects as drop targets. The turn index is not reset, since
// ChangeDisplay wraps it to the new count.
void ScrollViewWithDressUpBtn::ChangeTriggerGameObject(const std::vector<engine::GameObject*>& triggers) {
    triggerGameObjects.assign(triggers.begin(), triggers.end());
    for (ButtonWithEvent* button : gameObject()->GetComponentsInChildren<ButtonWithEvent>()) button->clickMsg.TargetGO = gameObject();
    for (DragBtnCreater* creater : gameObject()->GetComponentsInChildren<DragBtnCreater>())
        if (engine::GameObject* tpl = creater->prafeb.Get())
            if (auto* btn = tpl->GetComponent<DragBtn>()) btn->myTriggerCheck.targetTriggers = triggerGameObjects;
    // The finish button stays hidden until ChangeDisplay shows it for a chosen item.
    if (ViewItemDisplay* view = FinishView()) view->HideImmediately();
}

void ScrollViewWithDressUpBtn::ChangeDisplay(engine::GameObject* item) {
    engine::Ref<engine::GameObject> target;
    if (!triggerGameObjects.empty()) {
        const int n = static_cast<int>(triggerGameObjects.size());
        // The modulo also covers an index left from a longer list. With three triggers, index 2
        // picks the last and moves on to 0; if the list has since shrunk to two, index 2 picks 0
        // and moves on to 1.
        target = triggerGameObjects[static_cast<size_t>(currentTargetGOIndex % n)];
        currentTargetGOIndex = (currentTargetGOIndex + 1) % n;
    }
    engine::Ref<engine::GameObject> chosen(item);
    // The receiver is fixed here, not when the delay ends, so quick clicks keep their turns. A
    // receiver that is gone by then drops the message.
    MySuperInvoke::Run(delayTime, engine::Action<>::Owned(this, [target, chosen] {
        if (engine::GameObject* to = target.Get()) MyMessage::SendMessageOneTime(to, "ChangeDisplay", "", engine::Value(chosen.Get()));
    }));
    // Raised without waiting for `delayTime`, and also when there are no trigger objects.
    valueChangeEvent.Invoke(item);
    if (ViewItemDisplay* view = FinishView(); view && !view->isShowing()) view->Show();
}

std::string ScrollViewWithDressUpBtn::GetActiveName() {
    if (triggerGameObjects.empty()) return "";
    // Only the first trigger is asked, whichever one is next in turn.
    engine::GameObject* first = triggerGameObjects.front().Get();
    auto* manager = first ? first->GetComponent<ChangeDisplayManager>() : nullptr;
    return manager ? manager->GetActiveName() : "";
}

void ScrollViewWithDressUpBtn::ScrollbarValueChange(float value) {
    engine::Button* left = leftBtn.Get();
    engine::Button* right = rightBtn.Get();
    if (!left || !right) return;
    // Both buttons come back before one may be hidden, so leaving an end restores its button. A
    // value of 0.97 hides the right one and 0.02 the left one; exactly 0.95 or 0.05 keeps both.
    left->gameObject()->SetActive(true);
    right->gameObject()->SetActive(true);
    if (value > kRightButtonLimit) right->gameObject()->SetActive(false);
    else if (value < kLeftButtonLimit) left->gameObject()->SetActive(false);
}

void ScrollViewWithDressUpBtn::StartScroll(bool toRight, float duration) {
    engine::Scrollbar* bar = scrollbar();
    // A scroll started during another takes over from the bar's current value, so the bar does not
    // jump.
    startValue = bar ? bar->value() : 0;
    engine::Log::Info("startValue:" + std::to_string(startValue));
    Down2TopDuration = duration;
    startTime = engine::Time::time();
    isToRight = toRight;
    scrolling_ = true;
}

void ScrollViewWithDressUpBtn::Update() {
    if (!scrolling_) return;
    const float now = engine::Time::time();
    const float end = isToRight ? 1.0f : 0.0f;
    // The share of the way covered. From 0.2 to the right over 0.5 s, after 0.25 s k is 0.5 and
    // the bar stands at 0.2 + 0.8 * 0.5 = 0.6. A duration of zero or less goes straight to the end
    // and avoids the division.
    const float k = Down2TopDuration <= 0 ? 1.0f : std::clamp((now - startTime) / Down2TopDuration, 0.0f, 1.0f);
    if (engine::Scrollbar* bar = scrollbar()) bar->SetValue(startValue + (end - startValue) * k);
    // Checked after the bar is set, so the last frame still writes the end value with k clamped to
    // 1.
    if (now > startTime + Down2TopDuration) scrolling_ = false;
}
