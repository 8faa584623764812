/*
 * Leads the tomato from knife to blender. The arrow chain's finish event starts the cut, fixed
 * delays carry on to the pieces, and each piece's own end event calls `AddScore`. The shared
 * `score` decides when the blender moves and runs, after which `Finish` ends the step. Most links
 * are timers rather than end events, so the constants must fit the animations they wait for.
 */
#include "progress/restaurant/pasta/Lv3FanQieJiangGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/RecipeShapes.h"
#include "progress/restaurant/cooking/Lv3LiaoLiJiAnim.h"
#include "progress/restaurant/cuts/Lv3QieFanQieAnim.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3FanQieJiangGame::Play() {
    DragItemWithArrowBtn* knife = dao.Get();
    // A missing knife and a missing chain both end as null here and share one check.
    ArrowOrbitBtn* chain = knife ? knife->btn.Get() : nullptr;
    if (!chain) {
        engine::Log::Error("Lv3FanQieJiangGame: no knife or no chain");
        return;
    }
    knife->PlayWithShow();
    chain->finishEvent.AddListener(engine::Action<>::Method(this, &Lv3FanQieJiangGame::ChainDone));
}

void Lv3FanQieJiangGame::ChainDone() {
    DragItemWithArrowBtn* knife = dao.Get();
    if (!knife) {
        engine::Log::Error("Lv3FanQieJiangGame: the knife is gone");
        return;
    }
    knife->ActionStart();
    if (Lv3QieFanQieAnim* cut = qieFanQieAnim.Get()) cut->Play();
    // The cut raises no end event, so its length is assumed. With `playTime` 3 the last stroke
    // ends at 0.2 + 2 x 0.8 + 0.5 = 2.3 s, inside the 2.5 s; with 4 it would end at 3.1 s, after
    // the knife is hidden.
    MySuperInvoke::Run(kCutTime, engine::Action<>::Owned(this, [this] {
                           if (DragItemWithArrowBtn* k = dao.Get())
                               if (auto* view = k->gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
                           if (ViewItemDisplay* blender = liaoLiJiView.Get()) blender->Show();
                           // The pieces are offered 3.0 s after the chain is done, once the
                           // blender has had 0.5 s to show.
                           MySuperInvoke::Run(kPiecesDelay, engine::Action<>::Owned(this, [this] {
                                                  for (auto& piece : fanQieKuaiArray)
                                                      if (DragItem* p = piece.Get()) {
                                                          // Attached before `Play`, so the end of the piece
                                                          // cannot be missed. Each piece counts one, so fewer
                                                          // than `kPieces` live pieces would leave the blender
                                                          // waiting.
                                                          p->finEvent.AddListener(engine::Action<>::Method(this, &Lv3FanQieJiangGame::AddScore));
                                                          p->Play();
                                                      }
                                              }));
                       }));
}

// The test is for equality: the first call gives 1 and returns, the second gives 2 and goes on,
// and a third would return again.
void Lv3FanQieJiangGame::AddScore() {
    // The blender runs once, when the second piece is in.
    if (++score != kPieces) return;
    if (ViewItemDisplay* board = caiBanView.Get()) board->Hide();
    if (ViewItemDisplay* blender = liaoLiJiView.Get(); blender && liaoLiJiPos)
        engine::Tweens::Move(blender->transform(), liaoLiJiPos->position(), kBlenderMove);
    // The wait runs even if the blender or its target is missing, so the step still reaches its
    // end.
    MySuperInvoke::Run(kBlenderMove, engine::Action<>::Owned(this, [this] {
                           if (Lv3LiaoLiJiAnim* run = liaoLiJiAnim.Get()) run->Play();
                           // `Finish` comes 0.5 + 3.0 = 3.5 s after the second piece.
                           MySuperInvoke::Run(kRunTime, engine::Action<>::Owned(this, [this] { Finish(); }));
                       }));
}

void Lv3FanQieJiangGame::Finish() { RecipeShapes::StepEnd(this, finEvent); }

void Lv3FanQieJiangGame::Reflect(engine::TypeBuilder<Lv3FanQieJiangGame>& t) {
    t.Method("Play", &Lv3FanQieJiangGame::Play)
        .Method("AddScore", &Lv3FanQieJiangGame::AddScore)
        .Method("Finish", &Lv3FanQieJiangGame::Finish);
}
