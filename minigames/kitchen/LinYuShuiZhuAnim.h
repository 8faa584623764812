// Water drops from a shower head, endlessly: a random drop variant (a child of `moveItem`) shows at
// the head, waits 1.5 to 2.5 s, falls 50 canvas units over 3 to 5 s fading out over the last
// quarter, and the next drop comes.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class LinYuShuiZhuAnim : public engine::Behaviour {
    ENGINE_COMPONENT(LinYuShuiZhuAnim, engine::Behaviour)
public:
    LinYuShuiZhuAnim() = default;
    LinYuShuiZhuAnim(const LinYuShuiZhuAnim&) = default;

    static constexpr float kFall = 50;  // canvas units

    engine::Ref<engine::Transform> moveItem;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<LinYuShuiZhuAnim>& t);

protected:
    void Start() override { Play(); }
};
