/*
 * Sends each dropped good through the shared bin fall, whose callback AddScore moves the progress
 * bar and, at the last good, finishes the removal game found in the scene.
 */
#include "supermarket/goods/LaJiTongAnim.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "supermarket/goods/GoodsDrops.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "ui/progress/ProgressBar.h"

void LaJiTongAnim::AnimPlay(engine::GameObject* good) {
    goodsdrop::FallIntoBin(this, good, slot.Get(), startPos.Get(), endPos.Get(), false,
                           engine::Action<>::Method(this, &LaJiTongAnim::AddScore));
}

void LaJiTongAnim::AddScore() {
    ProgressBar* bar = goodsdrop::Bar("LaJiTongAnim");
    if (bar && score == 0) bar->ShowWithZero();
    ++score;
    // At scoreMax 15 the third good gives 3/15 = 0.2; a scoreMax of 0 or less reads as full, which
    // also keeps the division from running on zero.
    const float fraction = scoreMax > 0 ? static_cast<float>(score) / static_cast<float>(scoreMax) : 1.0f;
    if (bar) bar->UpdateValue(fraction, 0.2f);
    if (fraction < 1) return;
    if (OldGoodsMoveOutGame* game = engine::FindObjectOfType<OldGoodsMoveOutGame>()) game->Finish();
    else engine::Log::Info("LaJiTongAnim: no OldGoodsMoveOutGame to finish");
    // The bar is looked up again after the delay, since the pointer held above may no longer be
    // valid by then.
    MySuperInvoke::Run(kBarHideDelay, engine::Action<>::Owned(this, [] {
                           if (ProgressBar* b = ProgressBar::Instance.Get()) b->Hide(false);
                       }));
}

void LaJiTongAnim::Reflect(engine::TypeBuilder<LaJiTongAnim>& t) {
    t.Method("AnimPlay", &LaJiTongAnim::AnimPlay)
        .Method("AddScore", &LaJiTongAnim::AddScore)
        .Method("Play", &LaJiTongAnim::Play)
        .Method("Finish", &LaJiTongAnim::Finish);
}
