// A shelf place of the first new-goods game: invisible until a good lands; reports to NewGoodsMoveInGame.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class NewGoodsDisplayAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(NewGoodsDisplayAnim, DragItemAnimLauncher)
public:
    NewGoodsDisplayAnim() = default;
    NewGoodsDisplayAnim(const NewGoodsDisplayAnim&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<NewGoodsDisplayAnim>& t);

protected:
    void Start() override;
};
