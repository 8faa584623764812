// A shelf place of the second new-goods game: invisible until a good lands; counts on NewGoodsMoveInGame2.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class NewGoodsDisplayAnim2 : public DragItemAnimLauncher {
    ENGINE_COMPONENT(NewGoodsDisplayAnim2, DragItemAnimLauncher)
public:
    NewGoodsDisplayAnim2() = default;
    NewGoodsDisplayAnim2(const NewGoodsDisplayAnim2&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<NewGoodsDisplayAnim2>& t);

protected:
    void Start() override;
};
