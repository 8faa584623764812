/*
 * Serves three portions of beans with one reused board. `Portion` picks the arrow chain and dish
 * for an index, and `Play1Time` brings the board in, waits for the chain, drops the beans and
 * calls back, which starts the next portion. After the third, `finEvent` is raised with a delay.
 * All x moves of the board go through `SlideX`, which keeps the running tween in `slide_`.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuDouZiGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "progress/restaurant/cooking/Lv3CanDouAnim.h"
#include "ui/particles/ParticleManager.h"

void Lv3SanWenYuDouZiGame::Start() {
    if (Lv3CanDouAnim* board = canDouAnim.Get()) board->gameObject()->SetActive(false);
}

void Lv3SanWenYuDouZiGame::Play() { Portion(0); }

void Lv3SanWenYuDouZiGame::Portion(int k) {
    // `k` must be 0 to 2, as it indexes this list and the dishes without a check.
    ArrowOrbitBtn* chains[] = {arrowOrbitBtn1.Get(), arrowOrbitBtn2.Get(), arrowOrbitBtn3.Get()};
    Play1Time(chains[k], [this, k] {
        // Looked up again when the portion ends, since a dish may have gone during the wait.
        engine::Transform* dish[] = {canDou1.Get(), canDou2.Get(), canDou3.Get()};
        if (dish[k]) ParticleManager::SmallSuccess(dish[k], true, true);
        // Portions 0 and 1 lead to the next index; portion 2 ends the game.
        if (k + 1 < 3)
            Portion(k + 1);
        else
            MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
    });
}

// One x move at a time: a new one first stops the one running.
void Lv3SanWenYuDouZiGame::SlideX(engine::Transform* to, float duration) {
    Lv3CanDouAnim* board = canDouAnim.Get();
    if (!board || !to) return;
    slide_.Kill();
    engine::Transform* node = board->transform();
    // A tween still running would overwrite a direct placement, so the snap comes after the kill.
    // It changes x alone and keeps y and z.
    if (duration <= 0) {
        engine::Vector3 p = node->position();
        p.x = to->position().x;
        node->SetPosition(p);
        return;
    }
    slide_ = engine::Tweens::MoveX(node, to->position().x, duration).SetEase(engine::Ease::Linear);
}

void Lv3SanWenYuDouZiGame::Play1Time(ArrowOrbitBtn* chain, std::function<void()> end) {
    Lv3CanDouAnim* board = canDouAnim.Get();
    if (!board || !chain) {
        // `end` is not called on this path, so the remaining portions and `finEvent` do not
        // follow.
        engine::Log::Error("Lv3SanWenYuDouZiGame: no board of beans or no chain");
        return;
    }
    // Placed off screen before it is made active, so the board does not flash up where the last
    // portion left it.
    SlideX(outScreenPos1.Get(), 0);
    board->gameObject()->SetActive(true);
    board->Init();
    SlideX(inScreenPos.Get(), kSlideTime);
    // The raw pointer could go stale during the delay; the `Ref` is asked again when the timer
    // fires.
    engine::Ref<ArrowOrbitBtn> ref(chain);
    MySuperInvoke::Run(kChainDelay, engine::Action<>::Owned(this, [this, ref, end] {
                           ArrowOrbitBtn* c = ref.Get();
                           if (!c) {
                               engine::Log::Error("Lv3SanWenYuDouZiGame: the chain is gone");
                               return;
                           }
                           // Attached ahead of `c->Play()`, so a finish cannot slip by unheard.
                           c->finishEvent.AddListener(engine::Action<>::Owned(this, [this, end] {
                               if (Lv3CanDouAnim* b = canDouAnim.Get()) b->Play();
                               // Gives the beans `kDropTime` to fall before the board moves and
                               // the portion counts as done.
                               MySuperInvoke::Run(kDropTime, engine::Action<>::Owned(this, [this, end] {
                                                      SlideX(outScreenPos2.Get(), kSlideTime);
                                                      end();
                                                  }));
                           }));
                           c->Play();
                       }));
}

void Lv3SanWenYuDouZiGame::Reflect(engine::TypeBuilder<Lv3SanWenYuDouZiGame>& t) {
    t.Method("Play", &Lv3SanWenYuDouZiGame::Play);
}
