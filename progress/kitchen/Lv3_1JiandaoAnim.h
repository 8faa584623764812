// A cut mark the scissors remove at once: on their arrival the mark's own object is switched off,
// its `finEvent` raised and the scissors go on to their next target without delay.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class Lv3_1JiandaoAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(Lv3_1JiandaoAnim, DragItemAnimLauncher)
public:
    Lv3_1JiandaoAnim() = default;
    Lv3_1JiandaoAnim(const Lv3_1JiandaoAnim&) = default;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play() {}

    static void Reflect(engine::TypeBuilder<Lv3_1JiandaoAnim>& t);
};
