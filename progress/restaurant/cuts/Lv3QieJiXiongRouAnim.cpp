/*
 * Cuts the chicken through the shared knife cut and reports the end through `finEvent`. The first
 * enable hides the knife and the cut look; `Play` shows the knife again and the end callback hides
 * it.
 */
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/restaurant/cuts/KnifeCut.h"

namespace {
KnifeCutFigures Figures() {
    KnifeCutFigures f;
    f.strokes = 3;
    f.strokeGap = 0.8f;
    f.strokeTime = 0.5f;
    // The third stroke runs from 1.6 to 2.1 s after the park, so the reveal follows it by 0.1 s.
    f.revealAt = 2.2f;
    f.endAt = 1.0f;
    return f;
}
}  // namespace

void Lv3QieJiXiongRouAnim::OnEnable() {
    // A later enable must not bring the uncut look back after the cut.
    if (isSetUp_) return;
    isSetUp_ = true;
    MyUGUI::FadeImmediate(dao.Get(), 0);
    MyUGUI::FadeImmediate(displayItem.Get(), 0);
    MyUGUI::FadeImmediate(hideItem.Get(), 1);
}

void Lv3QieJiXiongRouAnim::Play() {
    MyUGUI::FadeImmediate(dao.Get(), 1);
    KnifeCut::Run(this, "Lv3QieJiXiongRouAnim", Parts(), Figures(), [this] {
        // Listeners run while the knife is still visible; it is hidden after they return.
        finEvent.Invoke();
        MyUGUI::FadeImmediate(dao.Get(), 0);
    });
}

void Lv3QieJiXiongRouAnim::Anim1Time() { KnifeCut::Stroke(Parts(), Figures()); }

KnifeCutParts Lv3QieJiXiongRouAnim::Parts() const {
    return {dao, startPos, endPos, moveSlot, slot, hPosArray, displayItem, hideItem};
}

void Lv3QieJiXiongRouAnim::Reflect(engine::TypeBuilder<Lv3QieJiXiongRouAnim>& t) {
    t.Method("Play", &Lv3QieJiXiongRouAnim::Play).Method("Anim1Time", &Lv3QieJiXiongRouAnim::Anim1Time).Method("Finish", &Lv3QieJiXiongRouAnim::Finish);
}
