// The finish rule of a repeated-drag board: it collects the finish markers (ItemFinish) under the
// targets of the board on its object; each hit marker calls FinishCheck, which logs "FinishCheck",
// raises `checkEvent` and, once every marker is finished, finishes the board 1.5 s later: the
// small-success sound, `finishMessage`, `finishEvent`. A marker destroyed meanwhile no longer counts.
// On an object without a board there are no markers (an error says so).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ItemFinish;

class StepFinish : public engine::Behaviour {
    ENGINE_COMPONENT(StepFinish, engine::Behaviour)
public:
    StepFinish() = default;
    StepFinish(const StepFinish&) = default;

    static constexpr float kFinishDelay = 1.5f;

    std::vector<engine::Ref<ItemFinish>> items;
    MyMessage finishMessage;
    engine::Event<> finishEvent;
    engine::Event<> checkEvent;

    void FinishCheck();
    void Finish();

    static void Reflect(engine::TypeBuilder<StepFinish>& t);

protected:
    void Start() override;
};
