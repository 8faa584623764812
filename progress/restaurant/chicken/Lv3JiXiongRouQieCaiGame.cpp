/*
 * Walks one knife through four vegetables by way of callbacks instead of a loop, because each cut
 * ends at a time set by the player and the animation. Vegetable picks the chain and cut for an
 * index, QieCai connects them, and the cut's end calls Vegetable with the next index. The knife in
 * dragItem1 is shared by all rounds, so every round has to hand it back active.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouQieCaiGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3JiXiongRouQieCaiGame::Play() {
    if (DragItemWithArrowBtn* knife = dragItem1.Get())
        if (auto* view = knife->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(kLiveDelay, engine::Action<>::Method(this, &Lv3JiXiongRouQieCaiGame::GameStart));
}

void Lv3JiXiongRouQieCaiGame::GameStart() { Vegetable(0); }

void Lv3JiXiongRouQieCaiGame::Vegetable(int i) {
    // Indexes 0 to 3 select a vegetable. When the cut of index 3 ends, its callback calls
    // Vegetable(4), which takes this branch and closes the step.
    if (i >= 4) {
        Finish();
        return;
    }
    ArrowOrbitBtn* chains[] = {arrowOrbitBtn1.Get(), arrowOrbitBtn2.Get(), arrowOrbitBtn3.Get(), arrowOrbitBtn4.Get()};
    Lv3QieShuCaiAnim* cuts[] = {qieShuCaiAnim1.Get(), qieShuCaiAnim2.Get(), qieShuCaiAnim3.Get(), qieShuCaiAnim4.Get()};
    QieCai(chains[i], cuts[i], [this, i] { Vegetable(i + 1); });
}

void Lv3JiXiongRouQieCaiGame::QieCai(ArrowOrbitBtn* chain, Lv3QieShuCaiAnim* cut, std::function<void()> then) {
    DragItemWithArrowBtn* knife = dragItem1.Get();
    if (!knife || !chain || !cut) {
        engine::Log::Error("Lv3JiXiongRouQieCaiGame: a knife, chain or cut is missing");
        return;
    }
    // The knife gets this vegetable's chain before it is played below; otherwise it would still
    // follow the chain of the round before.
    knife->ChangeArrowBtn(chain);
    if (auto* board = cut->gameObject()->GetComponent<ViewItemDisplay>()) board->Show();
    engine::Ref<Lv3QieShuCaiAnim> cutRef(cut);
    cut->finEvent.AddListener(engine::Action<>::Owned(this, [this, then] {
        // The knife was deactivated for the cut, so it is switched on again before then() sets up
        // the next vegetable or sends it home from Finish.
        if (DragItemWithArrowBtn* k = dragItem1.Get()) k->gameObject()->SetActive(true);
        then();
    }));
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, cutRef] {
        DragItemWithArrowBtn* k = dragItem1.Get();
        if (!k) {
            engine::Log::Error("Lv3JiXiongRouQieCaiGame: the knife is gone");
            return;
        }
        // Deactivating the knife also takes it out of the player's hands until the cut's finEvent
        // brings it back.
        k->gameObject()->SetActive(false);
        if (Lv3QieShuCaiAnim* c = cutRef.Get()) c->Play();
    }));
    // The knife is resolved again after the 0.5 s wait because it may have been destroyed
    // meanwhile.
    MySuperInvoke::Run(kLiveDelay, engine::Action<>::Owned(this, [this] {
                           if (DragItemWithArrowBtn* k = dragItem1.Get()) k->Play();
                       }));
}

void Lv3JiXiongRouQieCaiGame::Finish() {
    if (DragItemWithArrowBtn* knife = dragItem1.Get()) knife->BackHome();
    finEvent.Invoke();
}

void Lv3JiXiongRouQieCaiGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouQieCaiGame>& t) {
    t.Method("Play", &Lv3JiXiongRouQieCaiGame::Play)
        .Method("GameStart", &Lv3JiXiongRouQieCaiGame::GameStart)
        .Method("Finish", &Lv3JiXiongRouQieCaiGame::Finish);
}
