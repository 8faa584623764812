/*
 * Moves an element by its left and top margins once, at start.
 */
#include "ui/layout/UpperUICanvasCtrl.h"

void UpperUICanvasCtrl::Reflect(engine::TypeBuilder<UpperUICanvasCtrl>& t) {
    t.Method("Play", &UpperUICanvasCtrl::Play).Method("Finish", &UpperUICanvasCtrl::Finish);
}

void UpperUICanvasCtrl::Start() {
    rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* r = rect.Get();
    if (!r) return;
    // Stored before the move, so `posOld` keeps the unshifted place.
    posOld = r->anchoredPosition();
    r->SetAnchoredPosition(posOld + engine::Vector2{leftMargin, topMargin});
}
