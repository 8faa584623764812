/*
 * Drives the chicken through cutting, onion, gathering and seasoning, with each stage started by
 * the finish event of the one before. Play covers the knife and the cut, Part2 the onion, and
 * Part3 the gathering and both seasonings. The three jiXiongRou nodes are looks of the same meat,
 * swapped by fading. Listeners are connected before the item that raises them is started, and a
 * stage whose required object is missing logs an error and goes no further.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouQieRouGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "progress/restaurant/cuts/Lv3QieJiXiongRouAnim.h"
#include "ui/particles/ParticleManager.h"

void Lv3JiXiongRouQieRouGame::OnEnable() {
    // The looks are reset on the first enable only. Without the guard, hiding and showing the
    // object in mid-step would bring back the uncut meat and hide the later looks.
    if (isSetUp_) return;
    isSetUp_ = true;
    MyUGUI::FadeImmediate(jiXiongRou1.Get(), 1);
    MyUGUI::FadeImmediate(jiXiongRou2.Get(), 0);
    MyUGUI::FadeImmediate(jiXiongRou3.Get(), 0);
}

void Lv3JiXiongRouQieRouGame::Play() {
    DragItemWithArrowBtn* knife = dragItem.Get();
    // The chain is read from the knife itself, and a missing knife gives a null chain, so testing
    // chain below covers both cases.
    ArrowOrbitBtn* chain = knife ? knife->btn.Get() : nullptr;
    Lv3QieJiXiongRouAnim* cut = qieAnim.Get();
    if (!chain || !cut) {
        engine::Log::Error("Lv3JiXiongRouQieRouGame: no knife, chain or cut");
        return;
    }
    cut->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        if (DragItemWithArrowBtn* k = dragItem.Get()) {
            // The knife is still inactive from the chain's end, so the jump home is not seen. It
            // is then activated and put away with Hide before the onion stage begins.
            k->BackHomeImmediate();
            k->gameObject()->SetActive(true);
            k->Hide();
        }
        Part2();
    }));
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this] {
        DragItemWithArrowBtn* k = dragItem.Get();
        if (!k) {
            engine::Log::Error("Lv3JiXiongRouQieRouGame: the knife is gone");
            return;
        }
        k->gameObject()->SetActive(false);
        if (Lv3QieJiXiongRouAnim* c = qieAnim.Get()) c->Play();
    }));
    knife->PlayWithShow();
}

void Lv3JiXiongRouQieRouGame::Part2() {
    DragItem* onion = yangCong.Get();
    if (!onion) {
        engine::Log::Error("Lv3JiXiongRouQieRouGame: no onion");
        return;
    }
    onion->finEvent.AddListener(engine::Action<>::Method(this, &Lv3JiXiongRouQieRouGame::Part3));
    onion->PlayWithAnim();
}

void Lv3JiXiongRouQieRouGame::Part3() {
    ArrowOrbitBtn* gather = heBingBtn.Get();
    if (!gather) {
        engine::Log::Error("Lv3JiXiongRouQieRouGame: no gathering chain");
        return;
    }
    gather->finishEvent.AddListener(engine::Action<>::Owned(this, [this] {
        // The cut look takes 0.5 s to fade while the gathered look comes in, and the salt waits 1
        // s from the same moment, which leaves half a second with the gathered meat alone.
        MyUGUI::Fade(jiXiongRou2.Get(), 0, kGatherFade);
        ParticleManager::SmallSuccess(jiXiongRou3.Get(), true, true);
        MySuperInvoke::Run(
            kSaltDelay, engine::Action<>::Owned(this, [this] {
                DragItem* salt = yanDragItem.Get();
                DragItem* pepper = huJiaoDragItem.Get();
                if (!salt || !pepper) {
                    engine::Log::Error("Lv3JiXiongRouQieRouGame: no salt or pepper");
                    return;
                }
                // The Ref lets the salt's callback check that the pepper still exists when the
                // salt ends, which can be long after this code ran.
                engine::Ref<DragItem> pepperRef(pepper);
                salt->finEvent.AddListener(engine::Action<>::Owned(this, [pepperRef] {
                    if (DragItem* p = pepperRef.Get()) p->Play();
                }));
                // The pepper's listener must be in place before the salt starts, since the salt's
                // end starts the pepper, whose end completes the step.
                pepper->finEvent.AddListener(engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
                salt->Play();
            }));
    }));
    gather->Play();
}

void Lv3JiXiongRouQieRouGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouQieRouGame>& t) {
    t.Method("Play", &Lv3JiXiongRouQieRouGame::Play)
        .Method("Part2", &Lv3JiXiongRouQieRouGame::Part2)
        .Method("Part3", &Lv3JiXiongRouQieRouGame::Part3)
        .Method("Finish", &Lv3JiXiongRouQieRouGame::Finish);
}
