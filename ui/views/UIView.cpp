/*
 * Passes the static Show and Hide on to the registered view, and from there to the ViewDisplay on
 * its object.
 */
#include "ui/views/UIView.h"

#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/views/ViewDisplay.h"

void UIView::Reflect(engine::TypeBuilder<UIView>& t) {
    t.Method("SelfShow", &UIView::SelfShow).Method("SelfHide", &UIView::SelfHide);
}

void UIView::Awake() {
    // A view woken later replaces the one registered before.
    if (IsInstance) instance = this;
}

void UIView::Show() {
    if (UIView* v = instance.Get()) v->SelfShow();
}

void UIView::Hide() {
    if (UIView* v = instance.Get()) v->SelfHide();
}

void UIView::SelfShow() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Show();
    // The sounds are timed on their own and do not wait for the items' animations.
    if (isWithSound) MySuperInvoke::Run(0.65f, engine::Action<>::Method(this, &UIView::PlayItemSounds));
}

void UIView::SelfHide() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Hide();
}

void UIView::PlayItemSounds() {
    if (transform()->childCount() == 0) return;
    // Counted when the timer fires, so items added after SelfShow count too.
    int n = transform()->GetChild(0)->childCount();
    // Three items sound after 0, 0.1 and 0.2 s.
    for (int i = 0; i < n; ++i) MyPlaySound::Play("daojuchuxian", static_cast<float>(i) * 0.1f);
}
