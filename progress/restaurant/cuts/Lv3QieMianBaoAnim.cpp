/*
 * Cuts the bread with one slanting stroke of the shared knife cut, whose reveal overlaps the
 * stroke.
 */
#include "progress/restaurant/cuts/Lv3QieMianBaoAnim.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/restaurant/cuts/KnifeCut.h"

namespace {
KnifeCutFigures Figures() {
    KnifeCutFigures f;
    f.strokes = 1;
    f.strokeTime = 0.5f;
    // The slot is set on `startPos` and moved on all axes, so `usePlaces` is off and the
    // `hPosArray` handed over by `Parts` goes unread.
    f.fullMove = true;
    f.usePlaces = false;
    f.revealAt = 0.25f;
    // The fade starts at 0.25 s and lasts 0.25 s, ending together with the 0.5 s stroke.
    f.hideFade = 0.25f;
    return f;
}
}  // namespace

void Lv3QieMianBaoAnim::Play() { KnifeCut::Run(this, "Lv3QieMianBaoAnim", Parts(), Figures(), nullptr); }

void Lv3QieMianBaoAnim::Anim1Time() { KnifeCut::Stroke(Parts(), Figures()); }

KnifeCutParts Lv3QieMianBaoAnim::Parts() const {
    return {dragItem, startPos, endPos, moveSlot, slot, hPosArray, displayItem, hideItem};
}

void Lv3QieMianBaoAnim::Reflect(engine::TypeBuilder<Lv3QieMianBaoAnim>& t) {
    t.Method("Play", &Lv3QieMianBaoAnim::Play).Method("Anim1Time", &Lv3QieMianBaoAnim::Anim1Time);
}
