/*
 * Passes static show and hide calls to the current instance, which switches its display component
 * at once, without animation or queue; with no instance the calls do nothing.
 */
#include "ui/views/WaitView.h"

#include "ui/views/ViewItemDisplay.h"

void WaitView::Reflect(engine::TypeBuilder<WaitView>& t) {
    t.Method("Show", &WaitView::ShowSelf).Method("Hide", &WaitView::HideSelf);
}

void WaitView::Show() {
    if (WaitView* v = Instance()) v->ShowSelf();
}

void WaitView::Hide() {
    if (WaitView* v = Instance()) v->HideSelf();
}

void WaitView::ShowSelf() { gameObject()->GetOrAddComponent<ViewItemDisplay>()->ShowImmediately(); }

void WaitView::HideSelf() { gameObject()->GetOrAddComponent<ViewItemDisplay>()->HideImmediately(); }
