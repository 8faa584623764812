/*
 * Cuts the wrap with one slow stroke of the shared knife cut, after stopping the player's drag of
 * the knife.
 */
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/restaurant/cuts/KnifeCut.h"
#include "interaction/drag/DragItem.h"

namespace {
KnifeCutFigures Figures() {
    KnifeCutFigures f;
    f.strokes = 1;
    f.strokeTime = 1.0f;
    f.usePlaces = false;
    // The 1 s stroke is over 0.1 s before this.
    f.revealAt = 1.1f;
    return f;
}
}  // namespace

void Lv3QieShuCaiJuanAnim::Play() {
    // Done before `Run`, which moves the same object to its slot. `Anim1Time` leaves the drag item
    // alone.
    if (engine::Transform* knife = dragItem.Get())
        if (auto* item = knife->gameObject()->GetComponent<DragItem>()) item->ActionStart();
    KnifeCut::Run(this, "Lv3QieShuCaiJuanAnim", Parts(), Figures(), nullptr);
}

void Lv3QieShuCaiJuanAnim::Anim1Time() { KnifeCut::Stroke(Parts(), Figures()); }

KnifeCutParts Lv3QieShuCaiJuanAnim::Parts() const {
    // The empty braces hold the position of `places`; without them the later members would shift
    // by one.
    return {dragItem, startPos, endPos, moveSlot, slot, {}, displayItem, hideItem};
}

void Lv3QieShuCaiJuanAnim::Reflect(engine::TypeBuilder<Lv3QieShuCaiJuanAnim>& t) {
    t.Method("Play", &Lv3QieShuCaiJuanAnim::Play).Method("Anim1Time", &Lv3QieShuCaiJuanAnim::Anim1Time);
}
