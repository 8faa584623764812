/*
 * Links the grating game, a chain of three dragged seasonings and the stirring game through their
 * end events. The grating listener builds the seasoning chain, and its `onEnd` starts the stirring
 * after one more gap. `MixEnd` then raises the step's own `finEvent`.
 */
#include "progress/restaurant/sandwich/Lv3SanMingZhiJiaoBanGame.h"

#include <memory>

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "minigames/mix/MixGame.h"
#include "minigames/rubbing/RubbingGame.h"
#include "progress/restaurant/RecipeShapes.h"

void Lv3SanMingZhiJiaoBanGame::Play() {
    RubbingGame* grating = rubbingGame.Get();
    if (!grating) {
        engine::Log::Error("Lv3SanMingZhiJiaoBanGame: no grating game");
        return;
    }
    grating->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        // Shared ownership lets the chain outlive this callback, since its items finish long after
        // the callback returns.
        auto chain = std::make_shared<RecipeShapes::Chain>();
        chain->items = {you, huJiao, yan};
        chain->gap = kGap;
        // `onEnd` adds its own 0.5 s, so the stirring does not start on the last item's end.
        chain->onEnd = [this] {
            MySuperInvoke::Run(
                kGap, engine::Action<>::Owned(this, [this] {
                    MixGame* mix = mixGame.Get();
                    if (!mix) {
                        engine::Log::Error("Lv3SanMingZhiJiaoBanGame: no stirring game");
                        return;
                    }
                    mix->finEvent.AddListener(engine::Action<>::Method(this, &Lv3SanMingZhiJiaoBanGame::MixEnd));
                    mix->Play();
                }));
        };
        // Starts at index 0, the oil; the order of `items` is the order of play.
        RecipeShapes::RunChain(this, "Lv3SanMingZhiJiaoBanGame", chain, 0);
    }));
    grating->Play();
}

void Lv3SanMingZhiJiaoBanGame::Reflect(engine::TypeBuilder<Lv3SanMingZhiJiaoBanGame>& t) {
    t.Method("Play", &Lv3SanMingZhiJiaoBanGame::Play).Method("MixEnd", &Lv3SanMingZhiJiaoBanGame::MixEnd);
}
