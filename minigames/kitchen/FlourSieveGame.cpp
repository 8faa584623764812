/*
 * Drives a two-stage drag game through the finish events of its two drag items. Play subscribes to
 * both and starts the bowl; the bowl's event leads to BowlDone, which moves the sieve and then
 * starts it; the sieve's event leads to Finish, which raises the game's own event. The stages are
 * separated by timers, and each timer looks its references up again when it fires, so an item that
 * is gone by then is skipped.
 */
#include "minigames/kitchen/FlourSieveGame.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "ui/progress/SliderGuideCtrl.h"
#include "ui/views/ViewItemDisplay.h"

void FlourSieveGame::Play() {
    if (ViewItemDisplay* view = mianFenShaiView.Get()) view->Show();
    // Listened to once, however often the game is played.
    if (DragItem* bowl = mianFenPanDragItem.Get()) {
        bowl->finEvent.RemoveListener(engine::Action<>::Method(this, &FlourSieveGame::BowlDone));
        bowl->finEvent.AddListener(engine::Action<>::Method(this, &FlourSieveGame::BowlDone));
    }
    if (DragItem* sieve = mianFenShaiDragItem.Get()) {
        sieve->finEvent.RemoveListener(engine::Action<>::Method(this, &FlourSieveGame::Finish));
        sieve->finEvent.AddListener(engine::Action<>::Method(this, &FlourSieveGame::Finish));
    }
    // Nested timers: the bowl shows 0.8 s after Play and starts at 1.6 s, which gives its view
    // time to appear before it can be dragged.
    MySuperInvoke::Run(kStepDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItem* bowl = mianFenPanDragItem.Get())
                               if (auto* view = bowl->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
                           MySuperInvoke::Run(kStepDelay, engine::Action<>::Owned(this, [this] {
                                                  if (DragItem* bowl = mianFenPanDragItem.Get()) bowl->Play();
                                              }));
                       }));
}

void FlourSieveGame::BowlDone() {
    // The hint is started only for the sieve stage below, so one that is still on is cleared
    // before the sieve moves.
    if (SliderGuideCtrl* hint = mianFenHuaDongTiShi.Get()) hint->Hide();
    engine::Transform* to = mianFenShaiPos2.Get();
    engine::Transform* sieve = mianFenShai.Get();
    if (sieve && to) engine::Tweens::Move(sieve, to->position(), kSieveMove);
    // Counted from the start of the move: 0.5 + 0.8 = 1.3 s. The timer is set even when the move
    // was skipped for want of a sieve or a target, so the game still goes on.
    MySuperInvoke::Run(kSieveMove + kStepDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItem* s = mianFenShaiDragItem.Get()) s->Play();
                           if (SliderGuideCtrl* hint = mianFenHuaDongTiShi.Get()) hint->Play();
                       }));
}

void FlourSieveGame::Finish() {
    if (SliderGuideCtrl* hint = mianFenHuaDongTiShi.Get()) hint->Hide();
    if (ViewItemDisplay* view = mianFenShaiView.Get()) view->Hide();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void FlourSieveGame::Reflect(engine::TypeBuilder<FlourSieveGame>& t) {
    t.Method("Play", &FlourSieveGame::Play).Method("Finish", &FlourSieveGame::Finish);
}
