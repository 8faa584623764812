// The two cleaning games played inside the hall: the cleaning tools (a rag, a mop and a vacuum
// cleaner, three wiping games in a row) and the basket tidy (baskets dragged one by one onto their
// places, each drop lighting the next done mark).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class MaBuGame;
class DragItemTrigger1Time;
class ShowWhenUnTouch;

class QingJieGongJuGame : public engine::Behaviour {
    ENGINE_COMPONENT(QingJieGongJuGame, engine::Behaviour)
public:
    QingJieGongJuGame() = default;
    QingJieGongJuGame(const QingJieGongJuGame&) = default;

    static constexpr float kStartDelay = 0.8f;
    static constexpr float kNextDelay = 0.5f;
    static constexpr float kEndDelay = 2.5f;

    engine::Ref<MaBuGame> maBu;
    engine::Ref<MaBuGame> tuoBa;
    engine::Ref<MaBuGame> xiChenQi;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<QingJieGongJuGame>& t);

protected:
    void Start() override;
};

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
