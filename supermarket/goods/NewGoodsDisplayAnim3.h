// A shelf place of the goods swap: reports the good placed on it to ReplenishmentGame2 with its own node.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class NewGoodsDisplayAnim3 : public DragItemAnimLauncher {
    ENGINE_COMPONENT(NewGoodsDisplayAnim3, DragItemAnimLauncher)
public:
    NewGoodsDisplayAnim3() = default;
    NewGoodsDisplayAnim3(const NewGoodsDisplayAnim3&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<NewGoodsDisplayAnim3>& t);
};
