/*
 * Feeds four ingredient drags to a RecipeShapes chain and then hands control to the stirring game.
 * The end of that game comes back through MixEnd, which raises the step's finEvent.
 */
#include "progress/restaurant/chicken/Lv3JiXiongRouJiaoBanGame.h"

#include <memory>

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "minigames/mix/MixGame.h"
#include "progress/restaurant/RecipeShapes.h"

void Lv3JiXiongRouJiaoBanGame::Play() {
    auto chain = std::make_shared<RecipeShapes::Chain>();
    chain->items = {yangCong, moGu, you, yan};
    chain->gap = kGap;
    chain->onEnd = [this] {
        // After the last ingredient the same 0.5 s pause is kept before stirring, and mixGame is
        // looked up when the pause is over. If it is gone by then, the error is logged and the
        // step does not finish.
        MySuperInvoke::Run(
            kGap, engine::Action<>::Owned(this, [this] {
                MixGame* mix = mixGame.Get();
                if (!mix) {
                    engine::Log::Error("Lv3JiXiongRouJiaoBanGame: no stirring game");
                    return;
                }
                // Subscribed before Play, so an end raised during that call would still reach
                // MixEnd.
                mix->finEvent.AddListener(engine::Action<>::Method(this, &Lv3JiXiongRouJiaoBanGame::MixEnd));
                mix->Play();
            }));
    };
    RecipeShapes::RunChain(this, "Lv3JiXiongRouJiaoBanGame", chain, 0);
}

void Lv3JiXiongRouJiaoBanGame::Reflect(engine::TypeBuilder<Lv3JiXiongRouJiaoBanGame>& t) {
    t.Method("Play", &Lv3JiXiongRouJiaoBanGame::Play).Method("MixEnd", &Lv3JiXiongRouJiaoBanGame::MixEnd);
}
