/*
 * Runs the shared bin fall with its sound on and passes AddScore as the callback, so listeners of
 * AddScoreEvent hear of a good only once its fall is over.
 */
#include "supermarket/goods/LaJiTongAnim2.h"

#include "supermarket/goods/GoodsDrops.h"

void LaJiTongAnim2::AnimPlay(engine::GameObject* good) {
    goodsdrop::FallIntoBin(this, good, slot.Get(), startPos.Get(), endPos.Get(), true,
                           engine::Action<>::Method(this, &LaJiTongAnim2::AddScore));
}

void LaJiTongAnim2::Reflect(engine::TypeBuilder<LaJiTongAnim2>& t) {
    t.Method("AnimPlay", &LaJiTongAnim2::AnimPlay)
        .Method("AddScore", &LaJiTongAnim2::AddScore)
        .Method("Play", &LaJiTongAnim2::Play)
        .Method("Finish", &LaJiTongAnim2::Finish);
}
