/*
 * Moves one transform from a rest point to an end point and back, as two chained tweens that share
 * the single handle `stab_`, so a new AnimPlay can cut off either half.
 */
#include "minigames/tools/ZhenCtrl.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"

void ZhenCtrl::Start() {
    if (display && startPos) display->SetPosition(startPos->position());
}

void ZhenCtrl::AnimPlay() {
    engine::Transform* needle = display.Get();
    if (!needle || !startPos || !endPos) return;
    // The earlier stab is dropped before the needle is put back, so a repeated call starts again
    // from the rest point.
    stab_.Kill();
    needle->SetPosition(startPos->position());
    MyPlaySound::Play("针缝", 0);
    // The tween can outlast this component, so the callback holds a Ref and checks it again
    // instead of using `this`.
    engine::Ref<ZhenCtrl> self(this);
    // The target is a local position, read in the needle's own parent space. The needle meets
    // `endPos` only where both have the same parent space, and the same goes for `startPos` on the
    // way back.
    stab_ = engine::Tweens::LocalMove(needle, endPos->localPosition(), kStabTime).OnComplete([self] {
        ZhenCtrl* z = self.Get();
        if (z && z->display && z->startPos)
            z->stab_ = engine::Tweens::LocalMove(z->display.Get(), z->startPos->localPosition(), kStabTime);
    });
}

void ZhenCtrl::Reflect(engine::TypeBuilder<ZhenCtrl>& t) {
    t.Method("AnimPlay", &ZhenCtrl::AnimPlay).Method("Finish", &ZhenCtrl::Finish).Method("Play", &ZhenCtrl::Play);
}
