/*
 * Builds the shared step shapes from delayed callbacks tied to an owner. RunChain hands over to
 * StartItem, which listens to one item and, when that ends, schedules itself for the next index.
 * The closures hold the chain by shared pointer, which keeps it alive between items.
 */
#include "progress/restaurant/RecipeShapes.h"

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "ui/particles/ParticleManager.h"

void RecipeShapes::StepEnd(engine::Behaviour* owner, engine::Event<>& fin, float delay, std::function<void()> after) {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    engine::Event<>* event = &fin;  // a member of the owner, alive while the owner is
    MySuperInvoke::Run(delay, engine::Action<>::Owned(owner, [event, after] {
                           event->Invoke();
                           if (after) after();
                       }));
}

void RecipeShapes::RunChain(engine::Behaviour* owner, const char* who, std::shared_ptr<Chain> chain, float firstDelay) {
    // Copied because the delayed callback outlives this call and the caller's pointer may not.
    std::string name(who);
    if (firstDelay <= 0) {
        StartItem(owner, name, chain, 0);
        return;
    }
    MySuperInvoke::Run(firstDelay, engine::Action<>::Owned(owner, [owner, name, chain] { StartItem(owner, name, chain, 0); }));
}

void RecipeShapes::StartItem(engine::Behaviour* owner, const std::string& who, std::shared_ptr<Chain> chain, int i) {
    // Reached only by an empty chain, whose end then runs straight away; the last item's end is
    // handled in the listener below.
    if (i >= static_cast<int>(chain->items.size())) {
        if (chain->onEnd) chain->onEnd();
        return;
    }
    DragItem* item = chain->items[i].Get();
    if (!item) {
        engine::Log::Error(who + ": ingredient " + std::to_string(i + 1) + " is gone");
        return;
    }
    if (chain->onStart) chain->onStart(i);
    // Shared, so copies of the listener see one flag and a repeated finEvent cannot start the next
    // item twice.
    auto heard = std::make_shared<bool>(false);
    item->finEvent.AddListener(engine::Action<>::Owned(owner, [owner, who, chain, i, heard] {
        if (*heard) return;  // each item starts the next once
        *heard = true;
        if (i + 1 >= static_cast<int>(chain->items.size())) {
            if (chain->onEnd) chain->onEnd();
            return;
        }
        MySuperInvoke::Run(chain->gap, engine::Action<>::Owned(owner, [owner, who, chain, i] { StartItem(owner, who, chain, i + 1); }));
    }));
    // Played after the listener is in place, so an immediate end is not missed.
    item->PlayWithAnim();
}
