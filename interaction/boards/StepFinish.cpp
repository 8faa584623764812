/*
 * Start gathers the markers and gives each one this object through Init. After that no count is
 * kept: FinishCheck reads the isFinish flags afresh on each call, and Finish runs as a delayed
 * call once they all agree.
 */
#include "interaction/boards/StepFinish.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/boards/ItemFinish.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"

void StepFinish::Reflect(engine::TypeBuilder<StepFinish>& t) {
    t.Method("FinishCheck", &StepFinish::FinishCheck).Method("Finish", &StepFinish::Finish);
}

void StepFinish::Start() {
    // The in-order board derives from the plain one, so one lookup finds either.
    auto* game = GetComponent<RepeatedlyDragItemToChange>();
    // A missing board and a board without TargetParent both end in the error below, before `items`
    // is touched.
    engine::Transform* root = game ? game->TargetParent.Get() : nullptr;
    if (!root) {
        engine::Log::Error("StepFinish on " + gameObject()->name + ": no repeated-drag board with targets here; no markers");
        return;
    }
    items.clear();
    for (ItemFinish* marker : root->gameObject()->GetComponentsInChildren<ItemFinish>()) {
        items.emplace_back(marker);
        marker->Init(this);
    }
}

void StepFinish::FinishCheck() {
    engine::Log::Info("FinishCheck");
    // Raised before the flags are read, so listeners hear of every check, including the one that
    // completes the board.
    checkEvent.Invoke();
    // An expired reference counts as finished: with two markers finished and a third destroyed,
    // the result is true. It is also true for an empty list.
    const bool all = std::all_of(items.begin(), items.end(), [](const engine::Ref<ItemFinish>& m) {
        const ItemFinish* marker = m.Get();
        return !marker || marker->isFinish;
    });
    if (all) MySuperInvoke::Run(kFinishDelay, engine::Action<>::Method(this, &StepFinish::Finish));
}

void StepFinish::Finish() {
    MyPlaySound::SmallSuccess();
    finishMessage.SendMessage();
    finishEvent.Invoke();
}
