// Shapes the recipe steps share. A step end: the big-success burst and "小成功", then the step's
// `finEvent` a moment later. An ingredient chain: drag items started one after another (with their show
// animation), the next a gap after the last one's `finEvent`; a hook may run as an item starts, and
// the chain's end runs after the last item's `finEvent`. Everything waits on its owner: an owner gone
// stops the chain; an item gone is logged and the chain stops there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;

class RecipeShapes {
public:
    static constexpr float kStepEndDelay = 1.0f;
    static constexpr float kChainGap = 0.8f;

    // Burst and sound now, `fin` after `delay` (then `after`, when given).
    static void StepEnd(engine::Behaviour* owner, engine::Event<>& fin, float delay = kStepEndDelay,
                        std::function<void()> after = {});

    struct Chain {
        std::vector<engine::Ref<DragItem>> items;
        float gap = kChainGap;
        std::function<void(int)> onStart;  // as item i starts
        std::function<void()> onEnd;       // after the last item's finEvent
    };
    // Starts item 0 after `firstDelay` (at once when 0) and the rest in turn.
    static void RunChain(engine::Behaviour* owner, const char* who, std::shared_ptr<Chain> chain, float firstDelay);

private:
    static void StartItem(engine::Behaviour* owner, const std::string& who, std::shared_ptr<Chain> chain, int i);
};
