// The basket tidy, played inside the hall: visible after Init, playable after Play; baskets dragged
// one by one onto their places, each drop lighting the next done mark; finEvent after the last.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemTrigger1Time;
class ShowWhenUnTouch;

class LanZiZhengLiGame : public engine::Behaviour {
    ENGINE_COMPONENT(LanZiZhengLiGame, engine::Behaviour)
public:
    LanZiZhengLiGame() = default;
    LanZiZhengLiGame(const LanZiZhengLiGame&) = default;

    std::vector<engine::Ref<engine::Transform>> displays;
    int index = 0;
    std::vector<engine::Ref<DragItemTrigger1Time>> dragItems;
    std::vector<engine::Ref<ShowWhenUnTouch>> tiShiArray;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<LanZiZhengLiGame>& t);

protected:
    void Awake() override;
    void Start() override;
};
