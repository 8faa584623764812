/*
 * Cuts the vegetables through the shared knife cut, then closes its own view. The first enable
 * sets the looks, `Play` shows the knife, and the callback given to `KnifeCut::Run` does the
 * closing steps.
 */
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/restaurant/cuts/KnifeCut.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
KnifeCutFigures Figures() {
    KnifeCutFigures f;
    f.strokes = 3;
    f.strokeGap = 0.5f;
    f.strokeTime = 0.4f;
    // The last stroke starts at 1.0 s and ends at 1.4 s after the park, 0.1 s before the reveal.
    f.revealAt = 1.5f;
    f.endAt = 0.5f;
    return f;
}
}  // namespace

void Lv3QieShuCaiAnim::OnEnable() {
    // The looks are set once, so enabling the object again keeps the state the cut has reached.
    if (isSetUp_) return;
    isSetUp_ = true;
    MyUGUI::FadeImmediate(dao.Get(), 0);
    MyUGUI::FadeImmediate(displayItem.Get(), 0);
    MyUGUI::FadeImmediate(hideItem.Get(), 1);
}

void Lv3QieShuCaiAnim::Play() {
    MyUGUI::FadeImmediate(dao.Get(), 1);
    KnifeCut::Run(this, "Lv3QieShuCaiAnim", Parts(), Figures(), [this] {
        MyUGUI::FadeImmediate(dao.Get(), 0);
        finEvent.Invoke();
        // Hidden last, so `finEvent` listeners run before the view starts to go; an object without
        // this component just skips the step.
        if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    });
}

void Lv3QieShuCaiAnim::Anim1Time() { KnifeCut::Stroke(Parts(), Figures()); }

KnifeCutParts Lv3QieShuCaiAnim::Parts() const {
    return {dao, startPos, endPos, moveSlot, slot, hPosArray, displayItem, hideItem};
}

void Lv3QieShuCaiAnim::Reflect(engine::TypeBuilder<Lv3QieShuCaiAnim>& t) {
    t.Method("Play", &Lv3QieShuCaiAnim::Play).Method("Anim1Time", &Lv3QieShuCaiAnim::Anim1Time).Method("Finish", &Lv3QieShuCaiAnim::Finish);
}
