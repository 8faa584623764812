// Finish check of the touching sequences (ItemTrigger): a good is done when it is gone or has no 2D
// box collider. Every FinishCheck reports the progress: `completion` = done goods / all goods (1 for
// an empty list), raised through `CompletionChangeEvent` and, with `IsShowProgressBar` and a progress
// bar in the scene, shown on it (from 0, tweened over 0.2 s). When every good is done it finishes,
// once: the managers on `StartBtn` and `Hand` move on (PlayNext), `finMsg` is sent and the progress
// bar hides. Later checks report progress only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragEvents.h"

class ItemDrag2Trigger : public engine::Behaviour {
    ENGINE_COMPONENT(ItemDrag2Trigger, engine::Behaviour)
public:
    ItemDrag2Trigger() = default;
    ItemDrag2Trigger(const ItemDrag2Trigger&) = default;

    engine::Ref<engine::Transform> StartBtn;
    engine::Ref<engine::Transform> Hand;
    bool IsShowProgressBar = true;
    MyMessage finMsg;
    float completion = 0;
    FloatEvent CompletionChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> GoodsArray;

    void FinishCheck();
    void Finish();

    static void Reflect(engine::TypeBuilder<ItemDrag2Trigger>& t);

private:
    bool finished_ = false;
};
