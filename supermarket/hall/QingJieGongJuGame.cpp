/*
 * Plays three wiping games as a chain in which the end of one starts the wait for the next. Start
 * hooks the chain together through each game's finEvent, and Play shows the view and sets off the
 * first game. After the third, Finish hides the view and raises this game's own finEvent.
 */
#include "supermarket/hall/QingJieGongJuGame.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "minigames/mabu/MaBuGame.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
void PlayLater(engine::Behaviour* owner, float delay, engine::Ref<MaBuGame> game) {
    MySuperInvoke::Run(delay, engine::Action<>::Owned(owner, [game] {
                           // The reference is looked up when the delay is over, not when it is
                           // set. A missing game is logged and the chain stops there, so finEvent
                           // does not follow.
                           if (MaBuGame* g = game.Get()) g->Play();
                           else engine::Log::Info("QingJieGongJuGame: a wiping game is missing");
                       }));
}
}  // namespace

void QingJieGongJuGame::Start() {
    if (MaBuGame* g = maBu.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] { PlayLater(this, kNextDelay, tuoBa); }));
    if (MaBuGame* g = tuoBa.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] { PlayLater(this, kNextDelay, xiChenQi); }));
    if (MaBuGame* g = xiChenQi.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
            // This 0.5 s and the 2.5 s in Finish add up to 3 s from the last game's end to
            // finEvent.
            MySuperInvoke::Run(kNextDelay, engine::Action<>::Method(this, &QingJieGongJuGame::Finish));
        }));
}

void QingJieGongJuGame::Play() {
    if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    PlayLater(this, kStartDelay, maBu);
}

void QingJieGongJuGame::Finish() {
    MySuperInvoke::Run(kEndDelay, engine::Action<>::Owned(this, [this] {
                           // The view starts to hide before finEvent, so listeners take over with
                           // the tools already leaving.
                           if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
                           finEvent.Invoke();
                       }));
}

void QingJieGongJuGame::Reflect(engine::TypeBuilder<QingJieGongJuGame>& t) {
    t.Method("Play", &QingJieGongJuGame::Play).Method("Finish", &QingJieGongJuGame::Finish);
}
