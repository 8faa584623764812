/*
 * Links a knife drag to a cut animation through two events: the end of the arrow chain calls
 * QieStart, and the end of the cut calls QieEnd, which raises finEvent after a delay.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouBaiPanGame.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"

void Lv3JiXiongRouBaiPanGame::Play() {
    DragItemWithArrowBtn* knife = dao.Get();
    ArrowOrbitBtn* chain = knife ? knife->btn.Get() : nullptr;
    Lv3QieShuCaiAnim* cut = qieAnim.Get();
    // Checked before any listener is added, so a step lacking one of these is left wholly unwired
    // and the knife is not offered.
    if (!chain || !cut) {
        engine::Log::Error("Lv3JiXiongRouBaiPanGame: no knife, chain or cut");
        return;
    }
    chain->finishEvent.AddListener(engine::Action<>::Method(this, &Lv3JiXiongRouBaiPanGame::QieStart));
    cut->finEvent.AddListener(engine::Action<>::Method(this, &Lv3JiXiongRouBaiPanGame::QieEnd));
    knife->PlayWithShow();
}

void Lv3JiXiongRouBaiPanGame::QieStart() {
    if (Lv3QieShuCaiAnim* cut = qieAnim.Get()) cut->Play();
    if (DragItemWithArrowBtn* knife = dao.Get()) knife->gameObject()->SetActive(false);
}

void Lv3JiXiongRouBaiPanGame::QieEnd() {
    if (DragItemWithArrowBtn* knife = dao.Get()) {
        // Sent home while still inactive, so it does not reappear where the drag ended; it is then
        // reactivated, undoing QieStart, before Hide puts it away.
        knife->BackHomeImmediate();
        knife->gameObject()->SetActive(true);
        knife->Hide();
    }
    MySuperInvoke::Run(kFinDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3JiXiongRouBaiPanGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouBaiPanGame>& t) {
    t.Method("Play", &Lv3JiXiongRouBaiPanGame::Play)
        .Method("QieStart", &Lv3JiXiongRouBaiPanGame::QieStart)
        .Method("QieEnd", &Lv3JiXiongRouBaiPanGame::QieEnd)
        .Method("Finish", &Lv3JiXiongRouBaiPanGame::Finish);
}
