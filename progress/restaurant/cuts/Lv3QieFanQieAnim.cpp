/*
 * Supplies the tomato's objects and timing to the shared knife cut, with the stroke count taken
 * from `playTime`.
 */
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/restaurant/cuts/KnifeCut.h"

namespace {
KnifeCutFigures Figures(int playTime) {
    KnifeCutFigures f;
    f.strokes = playTime;
    f.strokeGap = 0.8f;
    f.strokeTime = 0.5f;
    f.sound = "切水果";
    // For 3 strokes this is 1.5 s, while the third stroke starts at 1.6 s, both counted from the
    // park.
    f.revealAt = playTime * 0.5f;
    return f;
}
}  // namespace

void Lv3QieFanQieAnim::Play() { KnifeCut::Run(this, "Lv3QieFanQieAnim", Parts(), Figures(playTime), nullptr); }

void Lv3QieFanQieAnim::Anim1Time() { KnifeCut::Stroke(Parts(), Figures(playTime)); }

KnifeCutParts Lv3QieFanQieAnim::Parts() const {
    // Filled by position: nearly all members share one type, so a swapped pair would still
    // compile.
    return {dragItem, startPos, endPos, moveSlot, slot, hPosArray, displayItem, hideItem};
}

void Lv3QieFanQieAnim::Reflect(engine::TypeBuilder<Lv3QieFanQieAnim>& t) {
    t.Method("Play", &Lv3QieFanQieAnim::Play).Method("Anim1Time", &Lv3QieFanQieAnim::Anim1Time);
}
