// Beans into a basket: bean i leaves the board 0.25 s after bean i - 1, its basket copy shows and
// drops 200 canvas units in 1 s, fading out in the last quarter, with "入篮子" for each bean.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv3CanDouAnim : public engine::Behaviour {
    ENGINE_COMPONENT(Lv3CanDouAnim, engine::Behaviour)
public:
    Lv3CanDouAnim() = default;
    Lv3CanDouAnim(const Lv3CanDouAnim&) = default;

    static constexpr float kGap = 0.25f;
    static constexpr float kDropTime = 1.0f;

    std::vector<engine::Ref<engine::Transform>> itemArray1;  // on the board
    std::vector<engine::Ref<engine::Transform>> itemArray2;  // in the basket, same order
    engine::Event<> finEvent;

    void Init();
    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv3CanDouAnim>& t);

private:
    void Drop(int i);
};
